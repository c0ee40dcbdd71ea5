/*
 * Works out the starting price bound from the user's coins, and counts the filters that narrow the
 * market.
 */
#include "store/market/MarketSettingsData.h"

#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"

namespace {

constexpr float kHighestStartBound = 90000;

}  // namespace

MarketSettingsData::MarketSettingsData(float maxPriceMultiplier) {
    const UserNode::Data* data = SessionManager::GetData();
    if (!data || !(maxPriceMultiplier > 0)) return;
    const float bound = std::nearbyint(float(data->coins) * maxPriceMultiplier);
    const qint64 least = RemoteConfig::GetLong("MarketDefaultPriceFilterMin", 1000);
    // Takes the larger of the two: with a multiplier of 1.5 and a minimum of 1000, 2000 coins give
    // 3000 and 100 coins give 1000. Above kHighestStartBound there is no bound.
    if (bound <= kHighestStartBound) maxPrice = int(std::clamp<qint64>(least, qint64(bound), kNoMaxPrice));
}

int MarketSettingsData::GetActiveFiltersCount() const {
    // Each kind of filter adds one, and both price ends together count as one. A full list of
    // conditions or rarities filters nothing.
    return onlyStatTrak + noTradelock + (minPrice > 0 || maxPrice != kNoMaxPrice) +
           (conditions.size() != Utils::GetAllConditions().size()) +
           (rarities.size() != Utils::GetAllRarities().size());
}
