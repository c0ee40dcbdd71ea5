/*
 * Holds the rows as a snapshot of entry indexes, taken at each Refresh, and ticks once per frame
 * so that the tiles can follow their entries.
 */
#include "store/market/MarketProductsList.h"

#include "core/util/Clock.h"
#include "store/market/Market.h"

void MarketProductsList::Refresh() {
    if (!instance) return;
    const auto entries = Market::GetMarketItems()->Select(*MarketSettings::GetSettings(), Utils::GetTimestamp());
    std::vector<MarketRow> rows(entries.size());
    std::ranges::transform(entries, rows.begin(), [](int entry) { return MarketRow{entry}; });
    instance->m_ListContent.Set(std::move(rows));
    Q_EMIT instance->refreshed();
}

void MarketProductsList::Update() {
    // An empty list means "no items" only after loading; before that it is merely not filled yet.
    m_NoItemsLabel = !Market::GetMarketItems()->IsEmpty() && !Market::Get().loading() && m_ListContent.count() == 0;
    Q_EMIT ticked();
}
