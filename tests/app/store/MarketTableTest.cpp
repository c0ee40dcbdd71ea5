/*
 * Feeds a market table with listings, as child events would, and checks which items it selects and
 * in what order. Table builds five known items and lists four of them; Shown turns a selection
 * into a string of their one-letter hashes, so an expected order reads as "dbac". The slider test
 * at the end covers the conversion between positions and prices.
 */
#include "store/market/MarketFiltersPopup.h"
#include "store/market/MarketTable.h"
#include "tests/app/core/LogSpy.h"
#include "tests/app/support/AppTest.h"

namespace {

using enum ChildEvent;
using enum MarketSettingsData::SortMode;

/// The lock of "b" ends at 100.
MarketTable Table(const std::vector<MarketFeaturedData>& rules = {}) {
    MarketTable table(
        {
            {"a", {.marketTag = "StatTrak™ Wasp P9 | Amber Hive (Field-Tested)", .type = "pistol", .rarity = 2}},
            {"b", {.marketTag = "Tusk Knife | Ember Storm (Factory New)", .type = "knife", .rarity = 5}},
            {"c", {.marketTag = "Sticker | Top Hat (Foil)", .type = "sticker", .rarity = 3}},
            {"d", {.marketTag = "Heron LR | Ember Storm (Well-Worn)", .type = "sniper", .rarity = 5}},
            {"e", {.marketTag = "Gnat-10 | Moss Camo (Well-Worn)"}},
        },
        rules);
    // A listing is the end of the lock and the price, both hexadecimal: "64.30" is a lock until
    // 100 and a price of 0x30. "e" is known but gets no listing.
    for (const auto& [hash, listing] : {std::pair{"a", "0.20"}, {"b", "64.30"}, {"c", "0.10"}, {"d", "0.40"}})
        table.Apply(ADDED, hash, listing);
    return table;
}

// At the default time of 0, "b" is still locked.
QString Shown(const MarketTable& table, const MarketSettingsData& settings = {}, int now = 0) {
    QString hashes;
    for (const int index : table.Select(settings, now)) hashes += table.At(index)->hash;
    return hashes;
}

}  // namespace

TEST(MarketTable, FiltersSearchesAndSorts) {
    using Data = MarketSettingsData;
    // Without a sort mode the dearer items come first, as in "dbac". Search ignores case and
    // punctuation and also looks at the type, but a phrase may not run from the name into the
    // type: "worn sniper" does not find "d".
    const std::pair<void (*)(Data&), const char*> rows[] = {
        {[](Data& data) { data.sortMode = PRICE_HIGH_FIRST; }, "dbac"},
        {[](Data& data) { data.sortMode = PRICE_LOW_FIRST; }, "cabd"},
        {[](Data& data) { data.minPrice = 0x20, data.maxPrice = 0x30; }, "ba"},
        {[](Data& data) { data.noTradelock = true; }, "dac"},
        {[](Data& data) { data.onlyStatTrak = true; }, "a"},
        {[](Data& data) {
             data.conditions = {4, 5};
         },
         "bc"},
        {[](Data& data) {
             data.rarities = {2, 3};
         },
         "ac"},
        {[](Data& data) { data.searchPhrase = "EMBER-storm"; }, "db"},
        {[](Data& data) { data.searchPhrase = "stattrak wasp p9 amber"; }, "a"},
        {[](Data& data) { data.searchPhrase = "sniper"; }, "d"},
        {[](Data& data) { data.searchPhrase = "worn sniper"; }, ""},
        {[](Data& data) { data.searchPhrase = "pistol tusk"; }, ""},  // the end of one item and the start of the next
    };
    const MarketTable table = Table();
    for (const auto& [choose, expected] : rows) {
        Data settings;
        choose(settings);
        EXPECT_EQ(Shown(table, settings), expected);
    }
}

TEST(MarketTable, TheFirstMatchingRuleRanksAnItemOnceItsLockHasEnded) {
    // The broken patterns match nothing, and "[" does not stop "Knife" beside it. "c" takes the
    // third rule and not the later one with priority 7, yet even the lowest priority puts it
    // before items without a rule. "b" gets its 5 at time 100, when its lock ends.
    MarketTable table = Table({
        {.priority = 9, .regexes = {"(unclosed"}},
        {.priority = 5, .regexes = {"[", "Knife"}, .minCondition = 4},
        {.priority = std::numeric_limits<int>::min(), .minRarity = 3, .maxPrice = 0x30},
        {.priority = 7, .regexes = {"Sticker"}},
    });
    EXPECT_EQ(Shown(table, {}, 99), "cdba");
    EXPECT_EQ(Shown(table, {}, 100), "bcda");

    // The new price is above the third rule's maximum of 0x30. Matched afresh, "c" would take
    // priority 7 and pass "b", so the unchanged order shows that it keeps the rule it had.
    table.Apply(CHANGED, "c", "0.ffff");
    table.Apply(CHANGED, "d", "0.21");
    EXPECT_EQ(Shown(table, {}, 100), "bcda");
}

TEST(MarketTable, SkipsWhatItCannotList) {
    const LogSpy log;
    MarketTable table = Table();
    table.Apply(ADDED, "unknown", "0.1");
    table.Apply(CHANGED, "e", "0.1");
    table.Apply(REMOVED, "e", "0.1");
    table.Apply(ADDED, "e", "cheap");
    table.Apply(CHANGED, "a", 5);
    EXPECT_EQ(Shown(table), "dbac");
    // The two are "cheap" and the number 5; "a" keeps its old price. Events for unknown or
    // unlisted items are dropped without counting as malformed.
    EXPECT_EQ(log.Count("malformed listing"), 2);

    table.Apply(REMOVED, "d", "0.40");
    table.Apply(CHANGED, "d", "0.41");
    EXPECT_EQ(Shown(table), "bac");
    // After a removal, a change does not bring an item back, but an addition does, here at price 1
    // and therefore last.
    table.Apply(ADDED, "d", "0.1");
    EXPECT_EQ(Shown(table), "bacd");
}

TEST(PriceSlider, GrowsTenfoldEveryFiftySteps) {
    const auto price = MarketFiltersPopup::GetValueFromSliderPos;
    // The values follow 100 * (10^(position / 50) - 1), rounded: position 10 gives 58.5, shown as
    // 60, and 50 gives 900.
    for (const auto& [position, coins] : {std::pair{0, 0}, {2, 10}, {10, 60}, {50, 900}, {149, 95400}, {150, 99900}})
        EXPECT_EQ(price(float(position), false), coins);
    // With the second argument set, the far end means no upper limit instead of 99900.
    EXPECT_EQ(price(150, true), MarketSettingsData::kNoMaxPrice);
    // The way back is coarser: 950 lands on 50, the place of 900. Prices beyond the scale stop at
    // 150.
    for (const auto& [coins, position] : {std::pair{0, 0}, {950, 50}, {2500, 71}, {2147483647, 150}})
        EXPECT_EQ(std::lround(MarketFiltersPopup::GetSliderPosFromValue(coins)), position);
}
