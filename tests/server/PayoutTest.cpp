/*
 * Follows prizes from being given to being withdrawn, sold, refunded or removed with their
 * account. The sandbox plays the outside services: its mood makes them stall or refuse, and its
 * receipts and offers show what was delivered. Tests put a prize straight into the user's data,
 * make the app's calls, and compare the answers with the stored prize, the sandbox's records and
 * the public feeds. A call left hanging by StallIn has to be released with an empty mood before
 * its reply is awaited.
 */
#include "server/base/Crypto.h"
#include "server/functions/PayoutsFeed.h"
#include "server/functions/Prizes.h"
#include "server/functions/Raffles.h"
#include "tests/server/ServerTest.h"
#include "tests/server/support/ServerProcess.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr auto kLink = "https://steamcommunity.com/tradeoffer/new/?partner=123&token=Secret_1";
// The server accepts this amount for kSkin under the fixture's resale settings, and refuses 101.
constexpr int kSellPrice = 100;

// The moneyback of 150 differs from the sale price of 100, so the amount tells which of the two
// was paid.
const Item kSkin{.name = "Wasp P9 | Amber Hive", .moneybackAmount = 150, .price = 1};
const Item kCard{.name = "Steam $5", .payoutType = "giftcard"};
const Item kRobux{.name = "400 Robux", .payoutType = "robux"};

class Payouts : public ServerTest {
protected:
    Payouts()
        : ServerTest({.serverConfig = Json(R"({"ItemsExpirationTime": 86400, "SkinsResalesConfig":
                          {"priceMultiplier": 100, "maxRevenueMultiplier": 1, "maxSellPrice": 1000}})")
                                          .as_object(),
                      .demoNodes = false}) {
        // Stored up front, because a withdrawal without a trade link is refused with
        // FILL_TRADE_URL.
        user.Call("setTradeUrl", {{"tradeURL", kLink}});
    }

    std::string Give(const Item& item, const TestUser* owner = nullptr) {
        QString id;
        server.Write([&](Transaction& tx) { id = GivePrize(tx, ToQString((owner ? *owner : user).uid), item); });
        return id.toStdString();
    }
    // A missing id gives a default Item rather than a failure, so absence has to be checked on
    // payouts itself.
    Item Stored(const std::string& id) { return user.Data().payouts.value(ToQString(id)); }
    json::object Withdraw(const std::string& id) { return user.Call("itemPayout", {{"payout_id", id}}); }
    json::object Sell(const std::string& id, int amount = kSellPrice) {
        return user.Call("itemResale", {{"payout_id", id}, {"amount", amount}});
    }
    void AnswerOffer(const json::object& sent, bool accepted) {
        client
            .Post("/sandbox/steam/offers/" + json::value_to<std::string>(sent.at("offerid")), {{"accepted", accepted}})
            .Ok();
    }
    // Holds until the next call; an empty mood brings normal service back and lets a stalled call
    // finish.
    void SetMood(const json::object& mood) { client.Post("/sandbox/fulfilment", mood).Ok(); }
    size_t Count(const char* node) { return FromJson<json::object>(client.OperatorRead(node)).size(); }

    /// Starts the call, and returns when its prize has been delivered but the service has not said so.
    std::future<Reply> StallIn(const char* function, const std::string& id, const Headers& headers = {}) {
        SetMood({{"stall", true}});
        // Taken before the call starts, since a change in this number is the sign of delivery. The
        // wait below also ends when the reply is ready, so an early refusal does not hang the
        // test.
        const size_t before = Count("Private/SandboxReceipts");
        // Captures by value, because the call runs on another thread and outlives this function.
        auto reply = std::async(std::launch::async, [=, copy = user]() mutable {
            return copy.TryCall(function, {{"payout_id", id}}, headers);
        });
        while (Count("Private/SandboxReceipts") == before && reply.wait_for(1ms) != std::future_status::ready) continue;
        return reply;
    }

    /// Puts a pass on sale, and answers the arguments of "robuxPayout" for it.
    json::object PutOnSale(const char* seller, int price, const std::string& payoutId) {
        const json::object pass =
            client.Post("/sandbox/roblox/gamepasses", {{"username", seller}, {"name", "VIP"}, {"price", price}})
                .Object();
        const std::string id = json::value_to<std::string>(pass.at("id"));
        const json::object info = client.Get("/sandbox/roblox/v1/game-pass/" + id + "/game-pass-product-info").Object();
        // The price is given as 571 whatever the pass costs; a test that wants another overwrites
        // it.
        return {{"payout_id", payoutId},
                {"assetId", id},
                {"productId", JsonText(info.at("ProductId"))},
                {"sellerId", JsonText(info.at("Creator").at("Id"))},
                {"price", 571}};
    }

    TestUser user = client.SignIn("alex");
};

TEST_F(Payouts, TradeLinkIsCheckedAndStoredInItsCanonicalForm) {
    for (const char* wrong : {"http://steamcommunity.com/?partner=1&token=a", "https://steamcommunity.com/?partner=1",
                              "https://steamcommunity.com/?partner=1%2F..&token=a"}) {
        EXPECT_EQ(user.Call("setTradeUrl", {{"tradeURL", wrong}}), Refused("WRONG_TRADE_URL")) << wrong;
    }
    // Just partner and token are taken from the link, so another host, an extra parameter and a
    // different order still end in kLink.
    user.Call("setTradeUrl", {{"tradeURL", "https://elsewhere.example/?x=1&token=Secret_1&partner=123"}});
    EXPECT_EQ(user.Data().tradeURL, kLink);
}

TEST_F(Payouts, TheServerChecksWhatTheAppChecks) {
    TestUser guest = client.Guest();
    EXPECT_EQ(guest.Call("itemPayout", {{"payout_id", Give(kSkin, &guest)}}), Refused("SIGN_IN_TO_USE_THIS_FEATURE"));
    TestUser other = client.SignIn("sam");
    const std::string others = Give(kSkin, &other);
    EXPECT_EQ(other.Call("itemPayout", {{"payout_id", others}}), Refused("FILL_TRADE_URL"));
    // Someone else's prize, and next a prize of another payout type, are answered like one that
    // has expired.
    EXPECT_EQ(Withdraw(others), Refused("ITEM_UNAVAILABLE"));
    EXPECT_EQ(Withdraw(Give(kCard)), Refused("ITEM_UNAVAILABLE"));
    EXPECT_EQ(Withdraw(Give({.tradeLockEnd = server.Now() + 1})), Refused("OPTION_NOT_AVAILABLE"));

    Item locked = kSkin;
    locked.locked = true;
    EXPECT_EQ(Withdraw(Give(locked)), Refused("PAYOUT_LOCKED"));
    EXPECT_EQ(Sell(Give(locked)), Refused("PAYOUT_LOCKED"));

    const std::string skin = Give(kSkin);
    EXPECT_EQ(Sell(skin, kSellPrice + 1), Refused("OPTION_NOT_AVAILABLE"));
    // 24 hours are exactly the ItemsExpirationTime of 86400 seconds, and at that moment the prize
    // is already closed to both calls.
    server.Advance(24h);
    EXPECT_EQ(Withdraw(skin), Refused("ITEM_UNAVAILABLE"));
    EXPECT_EQ(Sell(skin), Refused("ITEM_UNAVAILABLE"));
    EXPECT_EQ(Count("Private/SandboxReceipts"), 0);
}

TEST_F(Payouts, AnOfferIsRenewedUntilItIsAccepted) {
    const std::string skin = Give(kSkin);
    const json::object first = Withdraw(skin);
    EXPECT_EQ(Sell(skin), Refused("OPTION_NOT_AVAILABLE"));
    // The cooldown is six hours: one second short of it is refused, and the full time renews the
    // offer.
    server.Advance(6h - 1s);
    EXPECT_EQ(Withdraw(skin), Refused("REQUEST_COOLDOWN"));
    server.Advance(1s);
    const json::object second = Withdraw(skin);

    AnswerOffer(first, true);  // too late: it was called off
    EXPECT_FALSE(Stored(skin).payoutAccepted || Stored(skin).payoutCancelled);
    AnswerOffer(second, false);
    EXPECT_TRUE(Stored(skin).payoutCancelled);

    // Offers go out at 0, 6 and 12 hours and the last check is at 18, before the prize expires at
    // 24, so the refusal there comes from the acceptance.
    server.Advance(6h);
    AnswerOffer(Withdraw(skin), true);
    server.Advance(6h);
    EXPECT_EQ(Withdraw(skin), Refused("ITEM_UNAVAILABLE"));
    EXPECT_EQ(Count("LatestPayouts"), 1);
}

TEST_F(Payouts, ASalePaysItsPriceAndCountsAsNoTask) {
    server.Write([&](Transaction& tx) {
        // With a goal of 1, a sale that counted as a task would bring the bonus and show as 105
        // coins instead of 100.
        tx.User(ToQString(user.uid)).retentionReward = {.bonusReward = 5, .goalAmount = 1, .expirationTs = INT_MAX};
    });
    Sell(Give(kSkin));
    // The sale leaves a task behind, and its coins arrive with this claim.
    user.Call("claimTaskReward", {{"task_id", ToJson(user.Data().lastTasks.front().first)}});
    EXPECT_EQ(user.Data().coins, kSellPrice);
}

TEST_F(Payouts, AWithdrawalRacingASaleLetsOneThrough) {
    const std::string held = Give(kSkin);
    // The stalled withdrawal already holds the prize, so the sale is turned away.
    auto withdrawal = StallIn("itemPayout", held);
    EXPECT_EQ(Sell(held), Refused("PAYOUT_MULTIPLE_CALLS"));
    SetMood({});
    EXPECT_TRUE(withdrawal.get().Object().contains("offerid"));

    constexpr int kRaces = 10;
    for (int race = 0; race < kRaces; ++race) {
        const std::string skin = Give(kSkin);
        // Four calls draw consecutive turns, so two withdraw and two sell. Starting from the race
        // number alternates which kind draws first: turn 1 withdraws in race 0, turn 2 sells in
        // race 1.
        std::atomic<int> turn = race;
        const auto answers = AtOnce(4, [&] { return ++turn % 2 ? Withdraw(skin) : Sell(skin); });
        EXPECT_EQ(std::ranges::count_if(answers, [](const auto& answer) { return !answer.contains("error"); }), 1);
    }
    const UserNode::Data data = user.Data();
    // A withdrawn prize stays in payouts with one offer, and a sold one becomes a task. Ten races
    // and the held prize make eleven, so none is lost or used twice.
    EXPECT_EQ(Count("Private/SandboxOffers"), data.payouts.size());
    EXPECT_EQ(data.payouts.size() + data.lastTasks.size(), kRaces + 1);
}

TEST_F(Payouts, AServerKilledInTheMiddleFinishesThePayoutOnce) {
    const std::string card = Give(kCard);
    // Copied before the stop, so that a separate process, which can be killed, runs on the same
    // port and data.
    const Settings settings = server.GetSettings();
    server.Stop();
    QStringList arguments{"--sandbox", "--port", QString::number(server.Port()), "--data", settings.dataDir.c_str()};
    if (!settings.databaseUrl.empty()) arguments << "--database" << ToQString(settings.databaseUrl);
    ServerProcess process(arguments);
    ASSERT_EQ(process.AwaitPort(), server.Port());
    auto unanswered = StallIn("giftcardPayout", card);
    process.Kill();
    process.AwaitExit();

    server.Restart();
    // The payout begun by the killed process is still under way in the storage, so another is not
    // started.
    EXPECT_EQ(user.Call("giftcardPayout", {{"payout_id", card}}), Refused("PAYOUT_MULTIPLE_CALLS"));
    SetMood({});
    // The other process did not share the test's clock, so the time is set from the machine's, a
    // minute ahead, and the token is renewed to fit it.
    server.SetTime(int(std::time(nullptr)) + 60);
    user.Refresh();
    LiveClient live = user.Live();
    // The code may be there already or come with RunJobs, so it is read first and awaited just
    // when it is still null.
    json::value code = live.Listen(1, user.Node("data/payouts/" + card + "/code")).at(0).at("value");
    server.RunJobs();
    if (code.is_null()) code = live.Next().at("value");

    const json::object receipts = client.OperatorRead("Private/SandboxReceipts").as_object();
    // A single receipt, holding the very code that the user got, shows that the payout was
    // finished and not repeated.
    ASSERT_EQ(receipts.size(), 1);
    EXPECT_EQ(code, receipts.begin()->value());
    EXPECT_EQ(user.Call("giftcardPayout", {{"payout_id", card}}), Refused("ITEM_UNAVAILABLE"));
}

TEST_F(Payouts, ARefusalOfTheServiceLeavesThePrizeOrPaysItsWorth) {
    const std::string skin = Give(kSkin);
    const std::string card = Give(kCard);
    SetMood({{"refuseWith", "USER_NOT_AVAILABLE_TO_TRADE"}});
    EXPECT_EQ(Withdraw(skin), Refused("USER_NOT_AVAILABLE_TO_TRADE"));
    EXPECT_EQ(Stored(skin).userTradeLockTs, server.Now());

    // This refusal takes the prize away and leaves its moneyback of 150 as a task. No time has
    // passed since the one before, so that one started no cooldown.
    SetMood({{"refuseWith", "ITEM_MONEYBACK_TOAST"}});
    EXPECT_EQ(Withdraw(skin), Refused("ITEM_MONEYBACK_TOAST"));
    EXPECT_FALSE(user.Data().payouts.contains(ToQString(skin)));
    EXPECT_EQ(user.Data().lastTasks.front().second.coins, kSkin.moneybackAmount);
    // For a gift card the same refusal is an error that leaves the card in place: the next call
    // succeeds.
    EXPECT_TRUE(user.Call("giftcardPayout", {{"payout_id", card}}).contains("error"));

    SetMood({});
    EXPECT_EQ(user.Call("giftcardPayout", {{"payout_id", card}}), json::object());
    const std::string offered = Give(kSkin);
    Withdraw(offered);
    server.Advance(6h);
    SetMood({{"refuseWith", "ITEM_MONEYBACK_TOAST"}});
    EXPECT_EQ(Withdraw(offered), Refused("ITEM_MONEYBACK_CONTACT_INFO")) << "its first offer can still be accepted";
}

TEST_F(Payouts, WithoutAServiceThePrizeStays) {
    const std::string skin = Give(kSkin);
    const Item before = Stored(skin);
    // The user goes on with the token from before the restart, and the new server gets the same
    // secrets.
    server.Options().configure = [secrets = server.GetSettings().secrets](Settings& settings) {
        settings.sandbox = false;
        settings.secrets = secrets;
    };
    server.Restart();
    EXPECT_EQ(Withdraw(skin), Refused("OPTION_NOT_AVAILABLE"));
    EXPECT_EQ(Stored(skin), before);
    // A sale needs no outside service, and the failed withdrawal has left the prize free for it.
    EXPECT_EQ(Sell(skin), json::object());
}

TEST_F(Payouts, ACodeIsIssuedOnceAndStaysOutOfTheBoundedFeed) {
    user.Send("PUT", "/v1/db/" + user.Node("userManaged"), R"({"displayName": "alex@mail.example"})").Ok();
    std::string card;
    // Two more payouts than the feed may hold. The assignment inside the call leaves the last
    // card's id for the checks below.
    for (int i = 0; i < kFeedLength + 2; ++i) user.Call("giftcardPayout", {{"payout_id", card = Give(kCard)}});
    const QString code = Stored(card).code;
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(user.Call("giftcardPayout", {{"payout_id", card}}), Refused("ITEM_UNAVAILABLE"));
    EXPECT_EQ(Stored(card).code, code);

    const json::value feed = client.Guest().Read("LatestPayouts");
    EXPECT_EQ(feed.as_object().size(), kFeedLength);
    for (const std::string& secret : {code.toStdString(), user.uid, std::string("@")}) {
        EXPECT_THAT(JsonText(feed), Not(HasSubstr(secret)));
    }
    EXPECT_EQ(Count("LatestPayoutsRoblox"), 0);
}

TEST_F(Payouts, OnlyTheUsersOwnPassAtTheRightPriceIsBoughtOnce) {
    user.edition = AppVariant::Roblox;
    const std::string prize = Give(kRobux);
    json::object dear = PutOnSale("builder", 9000, prize);
    // The profile ties the user to builder, whose passes are then the ones accepted.
    user.Send("PUT", "/v1/db/" + user.Node("userManaged"), JsonText(json::object{{"robloxUserId", dear["sellerId"]}}))
        .Ok();
    EXPECT_EQ(user.Call("findRobuxGamepass", {{"price", 571}}).at("errorTag"), "ROBUX_PAYOUT_ERROR_WRONG_PRICE");
    // The request claims 571 while the pass costs 9000, so the claim alone must not count. Stating
    // 9000 fails as well, as it is wrong for this prize.
    EXPECT_EQ(user.Call("robuxPayout", dear), Refused("ROBUX_PAYOUT_WRONG_GAMEPASS_PRICE_SERVER"));
    dear["price"] = 9000;
    EXPECT_EQ(user.Call("robuxPayout", dear), Refused("ROBUX_PAYOUT_WRONG_GAMEPASS_PRICE_SERVER"));

    json::object strangers = PutOnSale("stranger", 571, prize);
    EXPECT_EQ(user.Call("robuxPayout", strangers), Refused("ROBUX_PAYOUT_WRONG_GAMEPASS_ID_OR_URL"));
    // Naming builder as the seller does not help, since the pass still belongs to the stranger.
    strangers["sellerId"] = dear["sellerId"];
    EXPECT_EQ(user.Call("robuxPayout", strangers), Refused("ROBUX_PAYOUT_WRONG_GAMEPASS_ID_OR_URL"));

    json::object right = PutOnSale("builder", 571, prize);
    EXPECT_EQ(user.Call("findRobuxGamepass", {{"price", 571}}).at("gamepass").at("id"), right["assetId"]);
    EXPECT_EQ(user.Call("robuxPayout", right), json::object());
    EXPECT_TRUE(Stored(prize).gamepassPurchased);
    EXPECT_EQ(user.Call("robuxPayout", PutOnSale("builder", 571, prize)), Refused("ITEM_UNAVAILABLE"));

    // A pass that was bought once cannot serve another prize; above, a new pass could not pay the
    // same prize twice.
    right["payout_id"] = Give(kRobux);
    EXPECT_EQ(user.Call("robuxPayout", right), Refused("ROBUX_CREATE_NEW_GAMEPASS"));
    // Without an amount in its name, the prize matches no price.
    right["payout_id"] = Give({.name = "Some Robux", .payoutType = "robux"});
    EXPECT_EQ(user.Call("robuxPayout", right), Refused("ITEM_UNAVAILABLE"));
    EXPECT_EQ(Count("LatestPayoutsRoblox"), 1);
}

TEST_F(Payouts, RemovingAnAccountLeavesNothingOfItEvenDuringAPayout) {
    client.GiveCoins(user, 50);
    user.Call("createDesktopCode");
    client.Postback("ads", {{"id", "view"}, {"uid", user.uid}, {"placement", "Video"}}).Ok();
    const auto face = R"({"displayName": "Alex Stone", "photoURL": "https://pictures.example/alex.png"})";
    user.Send("PUT", "/v1/db/" + user.Node("userManaged"), face).Ok();
    client.OperatorWrite("Raffles/day", ToJson(Raffle{}));
    Raffle won;
    server.Write([&](Transaction& tx) {
        // The user leaves traces in two raffles: tickets in this one, and a name and picture as
        // the winner of the other.
        GiveRaffleTickets(tx, AppVariant::CSGO, "day", ToQString(user.uid), 3);
        won.winner = PublicFaceOf(tx, ToQString(user.uid));
    });
    client.OperatorWrite("Raffles/won", ToJson(won));
    Withdraw(Give(kSkin));
    LiveClient live = user.Live();
    live.Listen(1, "LatestPayouts");
    const std::string card = Give(kCard);
    // The account is removed while this delivery is under way; its answer would otherwise be kept
    // under the key.
    auto pending = StallIn("giftcardPayout", card, {{"Idempotency-Key", "card"}});

    EXPECT_EQ(user.Call("removeAccount", {{"authCode", ""}}), json::object());
    SetMood({});
    EXPECT_EQ(pending.get().status, 200);
    // Has to follow get(), as the stalled call could still write its answer until then.
    server.Write([&](Transaction& tx) {
        EXPECT_FALSE(tx.FindAnswer(ToQString(user.uid), Sha256Hex("card"))) << "the answer that came after the removal";
    });

    while (!live.Next().empty()) continue;
    // Tokens issued before the removal no longer work, neither for reading nor for a refresh.
    EXPECT_EQ(client.Get("/v1/db/LatestPayouts", Bearer(user.idToken)).status, 401);
    EXPECT_EQ(client.Post("/v1/auth/refresh", {{"refreshToken", user.refreshToken}}).status, 401);
    for (const std::string& node :
         {"Users/" + user.uid, "Private/Payouts/" + user.uid, "Private/AdViews/" + user.uid,
          "DesktopCodes/users/" + user.uid, "RaffleTickets/day/" + user.uid, std::string("LatestPayouts")}) {
        EXPECT_TRUE(client.OperatorRead(node).is_null()) << node;
    }
    const std::string raffles = JsonText(client.OperatorRead("Raffles"));
    EXPECT_THAT(raffles, Not(HasSubstr("Alex")));
    EXPECT_THAT(raffles, Not(HasSubstr("alex.png")));
    // The raffles keep the number of participants and the winner's id; the name and picture are
    // wiped.
    EXPECT_EQ(client.OperatorRead("Raffles/day/previewInfo/participants"), 1);
    EXPECT_EQ(client.OperatorRead("Raffles/won/winner/id"), json::value(user.uid));
    EXPECT_NE(client.SignIn("alex").uid, user.uid);
}

TEST_F(Payouts, ATradeLinkOnItsWayAtTheRemovalLeavesNoCopyInTheFilesOfSqlite) {
    if (!server.GetSettings().databaseUrl.empty()) GTEST_SKIP() << "PostgreSQL keeps its own log";
    // The open order still needs the trade link, so the removal meets a copy that is in use.
    auto pending = StallIn("itemPayout", Give(kSkin));
    user.Call("removeAccount");
    server.Advance(31s);
    server.RunJobs();  // which finds the order overdue, and writes it again
    SetMood({});
    EXPECT_EQ(pending.get().status, 200);

    // The link's token is enough to search for, as a copy of the link would contain it.
    EXPECT_THAT(HeldInFiles({"Secret_1"}, 3s), testing::IsEmpty());
}

}  // namespace
}  // namespace server
