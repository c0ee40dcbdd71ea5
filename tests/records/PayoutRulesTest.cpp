/*
 * Tables of cases for the rules on prizes: which edition may have one, when it expires, what state
 * it is in, what it sells for, and what a gamepass must cost. The functions under test get the
 * time, periods and config as arguments, so no server or clock is involved.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/records/PayoutRules.h"

namespace {

using enum PayoutState;

// A period of 0 means that there is no expiry, as the robux row below shows.
constexpr PayoutPeriods kPeriods{.items = 604800, .giftcards = 100, .robux = 0, .extended = 50};

// Case in the type does not matter, and an empty type counts as "steam". A gift card's name
// decides its edition, so "Cinebox" belongs to neither.
TEST(PayoutRules, EachEditionHasItsOwnPrizes) {
    const std::tuple<const char*, const char*, bool, bool> cases[] = {
        {"", "Wasp", true, false},
        {"STEAM", "Wasp", true, false},
        {"GiftCard", "STEAM $5", true, false},
        {"giftcard", "400 Robux", false, true},
        {"robux", "400 Robux", false, true},
        {"giftcard", "Cinebox", false, false},
        {"cash", "Steam", false, false},
    };
    for (const auto& [type, name, skins, robux] : cases) {
        const Item item{.name = name, .payoutType = type};
        EXPECT_EQ(IsEligibleFor(item, AppVariant::CSGO), skins) << type << name;
        EXPECT_EQ(IsEligibleFor(item, AppVariant::Roblox), robux) << type << name;
    }
}

// The first row counts from the lock's end, 5000 + 604800 = 609800, as that is later than 1000. A
// userTradeLockTs displaces the other times and uses the extended period: 10 + 50 = 60. Sums that
// would pass the int's range stop at kNeverExpires.
TEST(PayoutRules, ExpiryCountsFromTheLatestEventAndNeverWraps) {
    const std::pair<Item, int> cases[] = {
        {{.acquireTimestamp = 1000, .tradeLockEnd = 5000}, 609800},
        {{.payoutTimestamp = 700000, .tradeLockEnd = 5000}, 1304800},
        {{.payoutType = "GiftCard", .acquireTimestamp = 1000}, 1100},
        {{.payoutType = "robux", .acquireTimestamp = 1000}, kNeverExpires},
        {{.acquireTimestamp = 1000, .userTradeLockTs = 10}, 60},
        {{.tradeLockEnd = kNeverExpires - 5}, kNeverExpires},
        {{.userTradeLockTs = kNeverExpires - 5}, kNeverExpires},
    };
    for (const auto& [item, expiry] : cases) EXPECT_EQ(ExpiryOf(item, kPeriods), expiry) << ToJson(item);
    // Without an extended period, a user's trade lock has no expiry, whatever the items' period
    // is.
    EXPECT_EQ(ExpiryOf({.userTradeLockTs = 10}, {.items = 100}), kNeverExpires);
}

// Both limits belong to the later state: at 5000 the lock is over, and at 609800 the skin has
// expired. A locked item waits in VERIFICATION past its expiry, until lockVerified is set. A
// payout outlasts the expiry too, but a cancelled one makes the item ready again.
TEST(PayoutRules, States) {
    const Item skin{.acquireTimestamp = 1000, .tradeLockEnd = 5000};
    const Item locked{.locked = true, .acquireTimestamp = 1000, .tradeLockEnd = 5000};
    const std::tuple<Item, int, PayoutState> cases[] = {
        {skin, 4999, TRADE_LOCK},
        {skin, 5000, READY_TO_PAYOUT},
        {skin, 609800, EXPIRED},
        {locked, 4999, TRADE_LOCK},
        {locked, 5000, VERIFICATION},
        {locked, 609800, VERIFICATION},
        {{.locked = true, .lockVerified = true}, 1, READY_TO_PAYOUT},
        {{.locked = true, .payoutTimestamp = 5}, 900000, PAYED_OUT},
        {{.payoutCancelled = true, .payoutTimestamp = 700000}, 700001, READY_TO_PAYOUT},
        {{.locked = true, .name = "Steam", .payoutType = "giftcard", .code = "X"}, 900000, PAYED_OUT},
        {{.name = "Steam", .payoutType = "GiftCard", .code = "X"}, 1, READY_TO_PAYOUT},
        {{.payoutType = "robux"}, 1, NONE},
    };
    for (const auto& [item, now, state] : cases) {
        EXPECT_EQ(StateOf(item, AppVariant::CSGO, kPeriods, now), state) << now << ToJson(item);
    }
}

TEST(PayoutRules, SellPrice) {
    const SkinsResalesConfig config{.priceMultiplier = 0.8f,
                                    .maxRevenueMultiplier = 1,
                                    .priceMultiplierByType = {{"knife", 0.5f}},
                                    .minSellPrice = 2,
                                    .maxSellPrice = 1000};
    // 12.5 * 0.8 = 10 sells with a moneyback of 10 but not of 9: over a limit the answer is 0, not
    // the limit. Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. A type without
    // its own multiplier, such as "rifle", takes the general one.
    const std::tuple<const char*, float, int, int> cases[] = {
        {"", 12.5f, 10, 10}, {"", 12.5f, 9, 0},           {"knife", 5, 99, 2},      {"knife", 7, 99, 4},
        {"knife", 2, 99, 0}, {"knife", 2000, 9999, 1000}, {"knife", 2002, 9999, 0}, {"rifle", 1e30f, 99, 0},
    };
    for (const auto& [type, price, moneyback, coins] : cases) {
        const Item item{.itemType = type, .moneybackAmount = moneyback, .price = price};
        EXPECT_EQ(SellPriceOf(item, TRADE_LOCK, config), coins) << ToJson(item);
        EXPECT_EQ(SellPriceOf(item, PAYED_OUT, config), 0);
        EXPECT_EQ(SellPriceOf(item, READY_TO_PAYOUT, std::nullopt), 0);
    }
}

TEST(PayoutRules, GamepassPriceCoversTheFee) {
    // The price is not simply the quotient rounded up: 1000 / 0.7 is 1428.57, yet 1428 is
    // expected, 0.7 of which is 999.6. At the low end, 1 still needs 2, and 0 costs 1.
    const std::pair<int, int> cases[] = {{0, 1},     {1, 2},     {10, 14},   {25, 36},    {35, 50},
                                         {100, 143}, {200, 286}, {400, 571}, {1000, 1428}};
    for (const auto& [amount, price] : cases) EXPECT_EQ(GamepassPriceFor(amount, 0.7f), price);
    // A share that cannot be divided by gives the same price as 0.7.
    for (const float unusable : {0.0f, -1.0f, 1e-30f, NAN}) EXPECT_EQ(GamepassPriceFor(400, unusable), 571);
    EXPECT_EQ(GamepassPriceFor(400, 1), 400);
    EXPECT_EQ(GamepassPriceFor(INT_MAX, 0.7f), INT_MAX);
}

}  // namespace
