/*
 * Compiles the patterns of the featured rules once, then looks up the rule for a market item.
 * Rules are tried in the order given; the priority is not consulted here.
 */
#include "store/market/FeaturedRules.h"

FeaturedRules::FeaturedRules(const std::vector<MarketFeaturedData>& rules) {
    for (const MarketFeaturedData& data : rules) {
        Rule& rule = m_Rules.emplace_back(data);
        for (const QString& pattern : data.regexes) {
            if (const QRegularExpression expression(pattern); expression.isValid()) {
                rule.expressions.push_back(expression);
            } else {
                // Only this pattern is dropped; the rule keeps its others.
                qWarning() << "[Market] A featured rule has an invalid expression:" << pattern;
            }
        }
    }
}

const MarketFeaturedData* FeaturedRules::Find(const MarketItem& item) const {
    const auto rule = std::ranges::find_if(m_Rules, [&](const Rule& each) { return each.Matches(item); });
    return rule == m_Rules.end() ? nullptr : &rule->data;
}

bool FeaturedRules::Rule::Matches(const MarketItem& item) const {
    const auto reaches = [](int value, int bound) { return bound <= 0 || value >= bound; };
    const auto fitsTag = [&](const QRegularExpression& each) { return each.match(item.marketTag).hasMatch(); };
    // The test looks at the patterns as given, not at the valid ones: a rule whose patterns are
    // all invalid matches nothing, instead of everything within its bounds.
    return reaches(item.rarity, data.minRarity) && reaches(item.condition, data.minCondition) &&
           reaches(item.price, data.minPrice) && (data.maxPrice <= 0 || item.price <= data.maxPrice) &&
           (data.regexes.isEmpty() || std::ranges::any_of(expressions, fitsTag));
}
