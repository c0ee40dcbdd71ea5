/*
 * Loads a dictionary of item hashes, builds the table on it and keeps the table current from
 * database events. Each step leads to the next: OnStart requests the dictionary, OnDictionary
 * replaces the table and subscribes, and OnListing passes each event on to it. A missing or empty
 * dictionary ends the chain until Retry begins it again.
 */
#include "store/market/Market.h"

#include "core/analytics/Analytics.h"
#include "core/backend/Database.h"
#include "core/backend/RemoteConfig.h"
#include "core/web/Web.h"
#include "platform/Settings.h"
#include "shell/overlays/ConnectionErrorPopup.h"

namespace {

/// For the listings that follow the first.
constexpr double kGatheringSeconds = 0.25;

}  // namespace

const MarketFeaturedData* Market::GetMarketFeaturedDataForItemHash(const QString& hash) {
    const MarketTable* table = GetMarketItems();
    const MarketTable::Entry* entry = table ? table->At(table->IndexOf(hash)) : nullptr;
    return entry ? table->FeaturedOf(*entry) : nullptr;
}

void Market::OnStart() {
    MarketSettings::InitializeSettings();
    m_Loader = true;
    m_Failed = false;
    const QString ownFile = Settings::Get().serverUrl + "/v1/storage/AppData%2Fmarket_skins_dictionary.json?alt=media";
    Web::LoadJSON<MarketDictionary>(RemoteConfig::GetString("MarketHashesDicUrl", ownFile),
                                    RemoteConfig::GetLong("MarketHashesDicCacheTime", 0),
                                    {this, &Market::OnDictionary});
    Analytics::Report("marketOpened");
}

void Market::Retry() {
    // OnStart clears the flag, so a second call during a load does nothing, and after a success
    // the listings are not subscribed to twice.
    if (m_Failed) OnStart();
}

void Market::OnDictionary(bool success, const MarketDictionary& dictionary, int) {
    if (!success || dictionary.empty()) {
        m_Loader = false;
        m_Failed = true;
        ConnectionErrorPopup::Show({this, &Market::Retry});
        return;
    }
    const auto rules = RemoteConfig::GetObject<std::vector<MarketFeaturedData>>("MarketFeaturedProducts");
    // Has to come before the subscriptions, because the table drops listings whose hash its
    // dictionary does not hold.
    m_Table = MarketTable(dictionary, rules ? *rules : std::vector<MarketFeaturedData>());
    for (const ChildEvent kind : {ChildEvent::ADDED, ChildEvent::CHANGED, ChildEvent::REMOVED})
        Database::SubscribeNodeChild(kind, kMarketListingsNode, {this, &Market::OnListing});
    Start(ShowFirstListings());
}

void Market::OnListing(ChildEvent kind, const DatabaseEvent& event) {
    if (event.Failed()) {
        qWarning().noquote() << "[Market] Got MarketSearchMetadata Child Added error:" << event.error;
        return;
    }
    m_Table.Apply(kind, event.key, event.value);
}

Routine Market::ShowFirstListings() {
    // A Refresh takes a snapshot, so the pause lets listings that arrive just after the first one
    // join it. Without a listing the loader stays on.
    co_await Until([this] { return !m_Table.IsEmpty(); });
    co_await Seconds(kGatheringSeconds);
    MarketProductsList::Refresh();
    m_Loader = false;
}
