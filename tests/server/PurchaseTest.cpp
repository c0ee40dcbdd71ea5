/*
 * Buys market skins, Robux and gift cards as users would, then reads back what the server
 * answered, charged and handed over. An operator write sets what is for sale, a call places the
 * order, and the user's data shows the coins and payouts that result. A refused call must answer
 * with its tag and leave the balance alone, so later coin totals also prove the refusals before
 * them. Time passes through the server's own clock, which lets a test stand one second before the
 * daily limit ends.
 */
#include "core/records/MarketItem.h"
#include "tests/server/ServerTest.h"

using namespace std::chrono_literals;

namespace server {
namespace {

class Purchases : public ServerTest {
protected:
    TestUser Buyer(int coins, AppVariant edition = AppVariant::CSGO) {
        TestUser user = client.Guest(edition);
        client.GiveCoins(user, coins);
        return user;
    }

    // A listing is two hexadecimal numbers around a dot, the trade lock and the price:
    // "7ffffff0.3e8" is locked until 0x7ffffff0 and costs 0x3e8 = 1000 coins.
    void List(const char* listing) { client.OperatorWrite(node, listing); }
    json::object Order(int price, int lockTs = 0) const {
        return {{"itemHash", hash}, {"price", price}, {"tradeLockTs", lockTs}};
    }
    static json::object Card(const char* id, int price) {
        return {{"serviceName", "Roblox"}, {"hash", id}, {"price", price}};
    }

    // Each of these three is built from the one above it, and members are initialised in the order
    // they are declared, so that order must stay.
    const json::object dictionary =
        client.Get("/v1/storage/AppData%2Fmarket_skins_dictionary.json?alt=media").Ok().Object();
    const std::string hash = dictionary.begin()->key();
    const std::string node = "Market/SearchMetadata/" + hash;
};

TEST_F(Purchases, ASkinIsSoldOnlyOnTheTermsThatTheUserSaw) {
    TestUser user = Buyer(1500);
    List("7ffffff0.3e8");
    const int lockTs = 0x7ffffff0;
    EXPECT_EQ(user.Call("purchaseMarketItem", Order(999, lockTs)), Refused("MARKET_PRODUCT_WRONG_PRICE"));
    // The price is right here, but the lock is left at 0. A lock other than the listed one is
    // refused with the same tag as a wrong price.
    EXPECT_EQ(user.Call("purchaseMarketItem", Order(1000)), Refused("MARKET_PRODUCT_WRONG_PRICE"));
    EXPECT_EQ(Buyer(999).Call("purchaseMarketItem", Order(1000, lockTs)), Refused("NOT_ENOUGH_COINS"));
    EXPECT_EQ(Buyer(1000, AppVariant::Roblox).Call("purchaseMarketItem", Order(1000, lockTs)),
              Refused("OPTION_NOT_AVAILABLE"));

    user.Call("purchaseMarketItem", Order(1000, lockTs));
    // 1500 - 1000 leaves 500, so the two refusals above took nothing.
    const UserNode::Data data = user.Data();
    EXPECT_EQ(data.coins, 500);
    ASSERT_EQ(data.payouts.size(), 1u);
    const Item& skin = data.payouts.front().second;
    EXPECT_EQ(skin.name, MarketItem(FromJson<MarketHashInfo>(dictionary.at(hash)), {}).AsPrize().name);
    EXPECT_EQ(skin.tradeLockEnd, lockTs);
    EXPECT_EQ(skin.moneybackAmount, 1000);
    EXPECT_EQ(skin.price, 1.f);
    // The buyer has just 500 coins left and bought a moment ago, yet the answer is that the item
    // is gone: this comes ahead of the balance and the daily limit.
    EXPECT_EQ(user.Call("purchaseMarketItem", Order(1000, lockTs)), Refused("MARKET_INFO_ITEM_SOLD_OUT"));

    List("0.0");
    // The order matches the listed price of 0, and is refused all the same: a price of zero offers
    // nothing.
    EXPECT_EQ(Buyer(1).Call("purchaseMarketItem", Order(0)), Refused("MARKET_PRODUCT_NOT_FOUND"));
    List("0.64");
    server.Advance(24h - 1s);
    EXPECT_EQ(user.Call("purchaseMarketItem", Order(100)), Refused("MARKET_PRODUCT_MULTIPLE_PURCHASE"));
    // The limit ends exactly 24 hours after the purchase. 0x64 is 100 coins, so 500 becomes 400.
    server.Advance(1s);
    user.Call("purchaseMarketItem", Order(100));
    EXPECT_EQ(user.Data().coins, 400);
}

TEST_F(Purchases, OfSeveralBuyersAtOnceOneGetsTheSkinAndTheOthersPayNothing) {
    List("0.3e8");
    std::vector<TestUser> users;
    for (int i = 0; i < 6; ++i) users.push_back(Buyer(1000));
    // All the threads run the same lambda, so the atomic counter is what gives each of them a user
    // of its own.
    std::atomic<size_t> next = 0;
    const auto answers = AtOnce(6, [&] { return users[next++].Call("purchaseMarketItem", Order(1000)); });

    EXPECT_EQ(std::ranges::count(answers, Refused("MARKET_INFO_ITEM_SOLD_OUT")), 5);
    std::vector<std::pair<int, size_t>> holdings;
    for (TestUser& user : users) holdings.emplace_back(user.Data().coins, user.Data().payouts.size());
    // Coins and payouts are compared as a pair, so that a buyer who paid without getting the skin,
    // or got it without paying, fits neither count.
    EXPECT_EQ(std::ranges::count(holdings, std::pair<int, size_t>(0, 1)), 1);
    EXPECT_EQ(std::ranges::count(holdings, std::pair<int, size_t>(1000, 0)), 5);

    // A sale leaves the node empty, and the jobs then put a new listing there that can be parsed.
    EXPECT_TRUE(client.OperatorRead(node).is_null());
    server.RunJobs();
    EXPECT_TRUE(MarketListing::Parse(client.OperatorRead(node)));
}

TEST_F(Purchases, RobuxCostWhatTheServerWorksOut) {
    TestUser user = Buyer(2000, AppVariant::Roblox);
    const auto buy = [&](int amount, int64_t price) {
        return user.Call("purchaseRobux", {{"amount", amount}, {"price", price}});
    };
    // In 32 bits, 65536 × 65537 is 65536.
    client.OperatorWrite("RobuxShopConfig", {{"isActive", true}, {"robuxPrice", 65537}, {"maxAmount", 100'000}});
    EXPECT_EQ(buy(65536, 65536), Refused("MARKET_PRODUCT_WRONG_PRICE"));
    // The full product, 4,295,032,832, passes as the price, and only then do the 2000 coins fall
    // short.
    EXPECT_EQ(buy(65536, 65536LL * 65537), Refused("NOT_ENOUGH_COINS"));

    // This replaces the whole node, so isActive is gone with the old values, and a shop without it
    // is closed.
    client.OperatorWrite("RobuxShopConfig", {{"robuxPrice", 2}});
    EXPECT_EQ(buy(10, 20), Refused("OPTION_NOT_AVAILABLE"));
    client.OperatorWrite("RobuxShopConfig/isActive", true);
    // 9 and 501 come with their correct cost, 18 and 1002, so it is the amount that is refused.
    // For 100 the cost is 200, which neither 199 nor -200 meets.
    for (const auto& [amount, price] : {std::pair{9, 18}, {501, 1002}, {100, 199}, {100, -200}})
        EXPECT_EQ(buy(amount, price), Refused("MARKET_PRODUCT_WRONG_PRICE")) << amount << ' ' << price;
    // The balance and the price both fit; only the edition, CSGO by default, is in the way.
    EXPECT_EQ(Buyer(20).Call("purchaseRobux", {{"amount", 10}, {"price", 20}}), Refused("OPTION_NOT_AVAILABLE"));

    buy(100, 200);
    EXPECT_EQ(buy(10, 20), Refused("MARKET_PRODUCT_MULTIPLE_PURCHASE"));
    EXPECT_EQ(user.Data().coins, 1800);
    ASSERT_EQ(user.Data().payouts.size(), 1u);
    EXPECT_EQ(user.Data().payouts.front().second.name, "100 Robux");
}

TEST_F(Purchases, AGiftcardCarriesItsBonusWhileThatLastsAndCanBePaidOut) {
    TestUser user = client.SignIn("sam");
    user.edition = AppVariant::Roblox;
    client.GiveCoins(user, 30'000);
    client.OperatorWrite("GiftcardShop/Roblox/hidden", Json(R"({"currencyValue": 7, "data": {"price": 1}})"));
    EXPECT_EQ(user.Call("purchaseGiftcard", Card("hidden", 1)), Refused("OPTION_NOT_AVAILABLE"));
    EXPECT_EQ(user.Call("purchaseGiftcard", Card("robux-2000", 0)), Refused("MARKET_PRODUCT_NOT_FOUND"));
    EXPECT_EQ(user.Call("purchaseGiftcard", Card("robux-800", 1)), Refused("MARKET_PRODUCT_WRONG_PRICE"));

    // The bonus has one second left, enough for the purchase below, and has run out once the clock
    // moves on by a day.
    client.OperatorWrite("GiftcardsBonuses/pet/expireTs", server.Now() + 1);
    const json::object bought = user.Call("purchaseGiftcard", Card("robux-800", 8800));
    EXPECT_EQ(user.Data().payouts.back().second.bonusName, "Pocket Dragon");
    EXPECT_EQ(user.Call("purchaseGiftcard", Card("robux-800", 8800)), Refused("MARKET_PRODUCT_MULTIPLE_PURCHASE"));
    // The daily limit is kept per card: a second robux-800 was just refused, while robux-100 goes
    // through.
    user.Call("purchaseGiftcard", Card("robux-100", 1150));
    user.Call("giftcardPayout", bought);
    EXPECT_FALSE(user.Data().payouts.value(Field<QString>(bought, "payout_id")).code.isEmpty());

    server.Advance(24h);
    user.Call("purchaseGiftcard", Card("robux-800", 8800));
    EXPECT_TRUE(user.Data().payouts.back().second.bonusName.isEmpty());
    EXPECT_EQ(user.Data().coins, 30'000 - 2 * 8800 - 1150);
}

}  // namespace
}  // namespace server
