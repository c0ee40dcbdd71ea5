#pragma once

#include "core/analytics/Analytics.h"
#include "core/records/MarketItem.h"
#include "platform/runtime/Property.h"

/// The parameters of the analytics events about a market item.
std::vector<Analytics::Parameter> DescribeMarketItem(const QString& hash, const MarketItem& item);

/// What a tile and the purchase popup both show of an entry of the MarketTable.
class MarketItemFace : public QObject {
    VIEW_MODEL
    PROPERTY(QString, hash, m_Hash)
    PROPERTY(QString, nameText, m_NameText)
    PROPERTY(QString, itemName, m_ItemName)
    PROPERTY(QString, wear, m_ConditionText)
    PROPERTY(QString, itemColor, m_HolderImage)
    PROPERTY(QString, imageURL, m_Image)
    PROPERTY(QString, priceText, m_PriceText)
    PROPERTY(bool, sold, m_SoldOverlayObject)
    // Empty while there is no lock, or no label.
    PROPERTY(QString, tradeLockText, m_TradeLockText)
    PROPERTY(QString, featuredText, m_FeaturedText)
    PROPERTY(QString, featuredColor, m_FeaturedImage)

public:
    int Entry() const { return m_Entry; }
    void SetEntry(int index);
    /// Catches up with the price, the trade lock and a sale.
    void Draw();

Q_SIGNALS:
    /// The price of the same item has changed.
    void priceUpdated();

private:
    int m_Entry = -1;
    std::optional<int> m_Price;
};
