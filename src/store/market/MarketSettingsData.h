#pragma once

#include <limits>

#include "core/records/SkinGrades.h"

/// What the user has chosen to see of the market, and in which order.
struct MarketSettingsData {
    enum class SortMode { FEATURED = 0, PRICE_HIGH_FIRST = 1, PRICE_LOW_FIRST = 2 };

    static constexpr int kNoMaxPrice = std::numeric_limits<int>::max();

    MarketSettingsData() = default;
    /// Starts with a price bound of the user's coins times the multiplier, if that is positive.
    explicit MarketSettingsData(float maxPriceMultiplier);

    int GetActiveFiltersCount() const;
    bool operator==(const MarketSettingsData&) const = default;

    QString searchPhrase;
    SortMode sortMode = SortMode::FEATURED;
    bool noTradelock = false;
    bool onlyStatTrak = false;
    int minPrice = 0;
    int maxPrice = kNoMaxPrice;
    QList<int> conditions = Utils::GetAllConditions().keys();
    QList<int> rarities = Utils::GetAllRarities().keys();
};
