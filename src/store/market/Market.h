#pragma once

#include "store/market/MarketProductsList.h"
#include "store/market/MarketSettings.h"
#include "store/market/MarketTable.h"

/// The market's page of the skins tab. From its first showing on, it follows the listings for as long as it lives.
class Market : public Component, public Singleton<Market> {
    VIEW_MODEL
    CHILD(MarketSettings, toolbar, m_Toolbar)
    CHILD(MarketProductsList, list, m_List)
    PROPERTY(bool, loading, m_Loader, true)
    PROPERTY(bool, failed, m_Failed)

public:
    /// Null without a market.
    static const MarketTable* GetMarketItems() { return instance ? &instance->m_Table : nullptr; }
    static const MarketFeaturedData* GetMarketFeaturedDataForItemHash(const QString& hash);

    /// Starts afresh, unless the dictionary is here or on its way.
    Q_INVOKABLE void Retry();

protected:
    void OnStart() override;

private:
    void OnDictionary(bool success, const MarketDictionary& dictionary, int code);
    void OnListing(ChildEvent kind, const DatabaseEvent& event);
    Routine ShowFirstListings();

    MarketTable m_Table;
};
