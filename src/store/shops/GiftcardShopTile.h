#pragma once

#include "core/records/Giftcards.h"
#include "platform/runtime/Component.h"

/// A gift card on sale, with its live price and bonus.
class GiftcardShopTile : public Component {
    VIEW_MODEL
    PROPERTY(QString, iconURL, m_Icon)
    PROPERTY(QString, amountText, m_AmountText)
    PROPERTY(QString, priceText, m_PriceText)
    PROPERTY(float, priceOpacity, m_PriceCanvasGroup, 1)
    PROPERTY(bool, locked, m_LockMask)
    PROPERTY(bool, hasBonus, m_Bonus)
    PROPERTY(QString, bonusIconURL, m_BonusIcon)
    PROPERTY(QString, bonusText, m_BonusText)

public:
    /// Only the first call counts.
    void Setup(const QString& serviceName, const QString& id, const ShopGiftcard& shopGiftcard);
    Q_INVOKABLE void Purchase();

protected:
    void Update() override;

private:
    std::optional<ShopGiftcard> m_ShopGiftcard;
};
