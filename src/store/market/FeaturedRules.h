#pragma once

#include <QRegularExpression>

#include "core/records/MarketItem.h"

/// Gives the items that it matches a label, and a place at the top of the list. A bound of 0 or less is none.
struct MarketFeaturedData {
    QString labelColor;
    QString labelText;    // a text key
    int priority = 0;     // the highest comes first
    QStringList regexes;  // one must match the market tag, unless there are none
    int minRarity = 0;
    int minCondition = 0;
    int minPrice = 0;
    int maxPrice = 0;
};
BOOST_DESCRIBE_STRUCT(MarketFeaturedData, (),
                      (labelColor, labelText, priority, regexes, minRarity, minCondition, minPrice, maxPrice))

class FeaturedRules {
public:
    FeaturedRules() = default;
    explicit FeaturedRules(const std::vector<MarketFeaturedData>& rules);

    /// The first rule that matches, or null.
    const MarketFeaturedData* Find(const MarketItem& item) const;

private:
    struct Rule {
        MarketFeaturedData data;
        std::vector<QRegularExpression> expressions;  // the valid ones

        bool Matches(const MarketItem& item) const;
    };

    std::vector<Rule> m_Rules;
};
