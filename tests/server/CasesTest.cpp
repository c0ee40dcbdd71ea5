/*
 * Opens cases and multiplies their rewards against a fixed configuration, a clock the tests move
 * and a queue of random draws, so that balances can be worked out to the coin. `openCase` takes
 * the price or an ad view, draws a reward and may leave an offer, which `multiplyReward` takes up
 * after a confirmed view of its own. The tests cover the limits, the time bounds and races between
 * openings. At the end the draw is checked for its distribution, and the demo configuration for
 * being able to open every case.
 */
#include <random>

#include "core/records/CaseRules.h"
#include "server/functions/CaseRewards.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Chances are percentages that add up to 100 in each case. `blank` pays nothing, so a balance
// falls by the exact price, and its limit of 99 stays out of the way where only the coins should
// stop an opening.
constexpr auto kCases = R"([
    {"caseID": "coins", "price": 10, "dailyLimit": 3, "dailyForRewarded": true, "rewardedInterval": 60,
     "items": [{"type": "coins", "amount": 4, "dropChance": 50}, {"type": "coins", "amount": 25, "dropChance": 50}]},
    {"caseID": "blank", "price": 10, "dailyLimit": 99, "items": [{"type": "coins", "amount": 0, "dropChance": 100}]},
    {"caseID": "hat", "price": 10, "dailyLimit": 99,
     "items": [{"type": "item", "itemType": "hat", "rarity": 1, "dropChance": 100}]},
    {"caseID": "tickets", "price": 10, "dailyLimit": 99,
     "items": [{"type": "hourRaffle", "amount": 10, "dropChance": 1}, {"type": "coins", "dropChance": 99}]},
    {"caseID": "over", "price": 10, "dailyLimit": 99, "items": [{"type": "coins", "dropChance": 100}]}])";
constexpr auto kVisuals = R"([{"caseID": "coins"}, {"caseID": "blank"}, {"caseID": "hat"}, {"caseID": "tickets"},
                              {"caseID": "over", "endTs": 1000}])";

class Cases : public ServerTest {
protected:
    Cases() : ServerTest({.serverConfig = {{"Cases", Json(kCases)}}, .remoteConfig = {{"CasesV2", Json(kVisuals)}}}) {}

    // Debits whatever a new guest holds and then credits the wanted sum, so the balance is exact
    // and both steps pass through the transaction's own booking.
    TestUser UserWith(int coins) {
        TestUser user = client.Guest();
        server.Write([&](Transaction& tx) {
            tx.Debit(ToQString(user.uid), tx.User(ToQString(user.uid)).coins, "test");
            tx.Credit(ToQString(user.uid), coins, "test");
        });
        return user;
    }
    // Takes the user by value, so openings that race each work on their own copy.
    static json::object Open(TestUser user, const char* caseID, bool forRewarded = false) {
        return user.Call("openCase", {{"caseID", caseID}, {"forRewarded", forRewarded}});
    }
    // Each confirmation gets a new id and so stands for a separate view. The counter is not
    // atomic: call this from the test's own thread only.
    void ConfirmView(const TestUser& user, const char* placement) {
        client.Postback("ads", {{"id", std::to_string(++m_Views)}, {"uid", user.uid}, {"placement", placement}}).Ok();
    }
    static auto Successes(const std::vector<json::object>& answers) {
        return std::ranges::count_if(answers, [](const auto& answer) { return !answer.contains("error"); });
    }

private:
    int m_Views = 0;
};

TEST_F(Cases, APaidOpeningIsBookedAndCountedUntilMidnight) {
    TestUser user = UserWith(100);
    // With two chances of 50, a draw of 0.49 falls to the first reward and 0.5 already to the
    // second. The three openings give 4, 25 and 4 coins for 30 paid, which leaves 99 of 100.
    server.QueueDraws({0.49, 0.5, 0});
    EXPECT_EQ(Open(user, "coins").at("rewardIndex"), 0);
    EXPECT_EQ(Open(user, "coins").at("rewardIndex"), 1);
    EXPECT_EQ(user.Data().lastCaseReward, "coins:25");
    Open(user, "coins");
    EXPECT_EQ(Open(user, "coins"), Refused("OPENING_DAILY_LIMIT"));
    EXPECT_EQ(user.Data().coins, 100 - 30 + 4 + 25 + 4);

    // The limit still holds one second before the twelve hours are full and is gone one second
    // later, so the test clock starts at noon. The count then begins again at 1 instead of
    // reaching 4.
    server.Advance(12h - 1s);
    EXPECT_EQ(Open(user, "coins"), Refused("OPENING_DAILY_LIMIT"));
    server.Advance(1s);
    Open(user, "coins");
    EXPECT_EQ(user.Data().openingStats.at(0).amount, 1);
}

TEST_F(Cases, AFreeOpeningWaitsForItsAdAndKeepsItsInterval) {
    TestUser user = UserWith(0);
    server.QueueDraws({0, 0});
    auto opening = std::async(std::launch::async, [&] { return Open(user, "coins", true); });
    // A view of the other placement must not let the opening through, so it is still waiting after
    // 150 ms.
    ConfirmView(user, "CaseRewardMultiply");
    EXPECT_EQ(opening.wait_for(150ms), std::future_status::timeout);
    ConfirmView(user, "CaseForRewarded");
    EXPECT_EQ(opening.get().at("rewardIndex"), 0);

    // With a view already confirmed, only the rules of the case can refuse. `coins` is refused at
    // exactly 60 seconds and opens at 61; `blank` has no free opening at all. The refusals leave
    // the view unused for the opening that follows.
    ConfirmView(user, "CaseForRewarded");
    server.Advance(60s);
    for (const char* caseID : {"coins", "blank"})
        EXPECT_EQ(Open(user, caseID, true), Refused("CASE_OPENING_FOR_REWARDED_NOT_AVAILABLE"));
    server.Advance(1s);
    Open(user, "coins", true);
    // Two free openings at 4 coins each, with nothing charged to a user who started at 0.
    EXPECT_EQ(user.Data().coins, 8);
}

TEST_F(Cases, AnOpeningThatWaitsForItsAdEndsWithItsSignOut) {
    TestUser user = UserWith(0);
    auto opening = std::async(std::launch::async, [&] {
        return user.TryCall("openCase", {{"caseID", "coins"}, {"forRewarded", true}}).status;
    });
    EXPECT_EQ(opening.wait_for(300ms), std::future_status::timeout);
    client.Post("/v1/auth/signout", {{"refreshToken", user.refreshToken}}).Ok();
    // This view would have let the opening through, so the 401 shows that the session is checked
    // again after the wait and not just at its start.
    ConfirmView(user, "CaseForRewarded");
    EXPECT_EQ(opening.get(), 401);
    // Read as the operator, since the user's own session has ended.
    EXPECT_TRUE(FromJson<UserNode::Data>(client.OperatorRead(user.Node("data"))).openingStats.empty());
}

TEST_F(Cases, ACaseThatCannotGiveEveryRewardChargesNothing) {
    TestUser user = UserWith(10);
    // The one matching item is already tied to a raffle and cannot be won. For `tickets` no raffle
    // is set up; its ticket reward has a chance of just 1 percent, yet the case is refused
    // whatever the draw would have been.
    client.OperatorWrite("Items/a", {{"metadata", "hat_1_0_false"}, {"raffled", "r1"}});
    for (const char* caseID : {"hat", "tickets", "over", "unknown"})
        EXPECT_EQ(Open(user, caseID), Refused("CASE_TEMPORARILY_UNAVAILABLE")) << caseID;
    EXPECT_EQ(user.Data().coins, 10);
    EXPECT_TRUE(user.Data().openingStats.empty());
}

TEST_F(Cases, RacingOpeningsNeitherOverdrawNorPassTheLimit) {
    // 35 coins pay for three openings and leave 5, well under the limit of 99. With 1000 coins the
    // daily limit of 3 is what stops the other user.
    TestUser poor = UserWith(35), rich = UserWith(1000);
    EXPECT_EQ(Successes(AtOnce(12, [&] { return Open(poor, "blank"); })), 3);
    EXPECT_EQ(poor.Data().coins, 5);
    EXPECT_EQ(Successes(AtOnce(12, [&] { return Open(rich, "coins"); })), 3);
}

TEST_F(Cases, NoItemIsWonTwice) {
    for (const std::string id : {"a", "b", "c"})
        client.OperatorWrite("Items/" + id, {{"name", id}, {"metadata", "hat_1_0_false"}});
    std::vector<TestUser> users;
    for (int i = 0; i < 8; ++i) users.push_back(UserWith(10));
    std::atomic<int> next = 0;
    // Eight users race for three items; the atomic counter hands each thread a different user.
    EXPECT_EQ(Successes(AtOnce(8, [&] { return Open(users[next++], "hat"); })), 3);

    QStringList won;
    for (TestUser& user : users) {
        const UserNode::Data data = user.Data();
        // Whoever won has paid all 10 coins, and whoever was refused still has them.
        EXPECT_EQ(data.coins, data.payouts.empty() ? 10 : 0);
        for (const auto& [id, item] : data.payouts) won << item.name;
    }
    EXPECT_THAT(won, testing::UnorderedElementsAre("a", "b", "c"));
}

TEST_F(Cases, OnlyTheLastRewardIsMultipliedAndOnlyOnce) {
    TestUser user = UserWith(30);
    for (int i = 0; i < 3; ++i) ConfirmView(user, "CaseRewardMultiply");
    // In order: 25 coins, 4 coins, 25 coins, then a multiplier of 1.5. The refused call in between
    // must not use up a draw, or the third opening would get the wrong reward.
    server.QueueDraws({0.9, 0.1, 0.9, 0.7});
    Open(user, "coins");
    Open(user, "coins");
    // The second opening replaced the offer of the first, and its 4 coins bring none of their own,
    // though a view is confirmed.
    EXPECT_EQ(user.Call("multiplyReward"), Refused("OPTION_NOT_AVAILABLE"));

    Open(user, "coins");
    EXPECT_EQ(user.Call("multiplyReward"), Json(R"({"rewardMultiplier": 1.5, "lastCaseReward": "coins:25"})"));
    EXPECT_EQ(user.Call("multiplyReward"), Refused("OPTION_NOT_AVAILABLE"));
    // The 30 coins went on three openings. The last reward of 25 becomes 37.5, rounded to 38 in
    // total and not added on top of the 25.
    EXPECT_EQ(user.Data().coins, 25 + 4 + 38);
}

TEST_F(Cases, AnOfferToMultiplyLastsADay) {
    TestUser user = UserWith(30);
    server.QueueDraws({0.9, 0.1, 0.9, 0.1});
    Open(user, "coins");
    // One second short of a day the offer still stands; the second half of the test shows that at
    // exactly 24 hours it is gone. The sign-in is refreshed after each jump of the clock, and the
    // view is confirmed only then.
    server.Advance(24h - 1s);
    user.Refresh();
    ConfirmView(user, "CaseRewardMultiply");
    EXPECT_EQ(user.Call("multiplyReward").at("lastCaseReward"), "coins:25");
    Open(user, "coins");
    server.Advance(24h);
    user.Refresh();
    ConfirmView(user, "CaseRewardMultiply");
    EXPECT_EQ(user.Call("multiplyReward"), Refused("OPTION_NOT_AVAILABLE"));
}

// Offers were kept in a document of their own before, by the opening that made them.
TEST_F(Cases, AnOfferKeptTheEarlierWayIsTakenOnlyForTheLastOpeningWithinItsDay) {
    TestUser user = UserWith(30);
    // Sets the three things that must agree: the last reward, the time of the last opening, and
    // the separate document with its reward of 38 coins.
    const auto keepOffer = [&](const char* lastCaseReward, int openedAt) {
        server.Write([&](Transaction& tx) {
            UserNode::Data& data = tx.User(ToQString(user.uid));
            data.lastCaseReward = lastCaseReward;
            data.openingStats = {{.caseID = "old", .amount = 1, .timestamp = openedAt}};
            tx.Set(Path("Private/MultiplyOffers") / ToQString(user.uid),
                   Json(R"({"reward": {"type": "coins", "amount": 38}})"), 24h);
        });
    };
    const int now = server.Now();
    // The first case names 40 coins where the document holds 38, the second is exactly a day old,
    // and the third is one second younger and so is the only one taken.
    const std::tuple<const char*, int, bool> cases[] = {
        {"coins:40", now, false},
        {"coins:38", now - 24 * 3600, false},
        {"coins:38", now - 24 * 3600 + 1, true},
    };
    for (const auto& [lastCaseReward, openedAt, taken] : cases) {
        keepOffer(lastCaseReward, openedAt);
        ConfirmView(user, "CaseRewardMultiply");
        // Queued only when it will be used, as a leftover draw would go to the next random choice.
        if (taken) server.QueueDraws({0.1});
        const json::value expected = taken ? Json(R"({"rewardMultiplier": 1.1, "lastCaseReward": "coins:38"})")
                                           : json::value(Refused("OPTION_NOT_AVAILABLE"));
        EXPECT_EQ(user.Call("multiplyReward"), expected) << lastCaseReward << " opened at " << openedAt - now;
        EXPECT_EQ(user.Call("multiplyReward"), Refused("OPTION_NOT_AVAILABLE"));
    }

    // An opening replaces it, though a multiplied reward may read as its own: 25 coins times 1.5 are 38.
    keepOffer("coins:38", now);
    // The draws give 25 coins and a multiplier of 1.5; the third would serve a second
    // multiplication. After the first one the last reward reads `coins:38`, just like the kept
    // document, which must be gone by then.
    server.QueueDraws({0.9, 0.7, 0.1});
    Open(user, "coins");
    for (int i = 0; i < 2; ++i) ConfirmView(user, "CaseRewardMultiply");
    EXPECT_EQ(user.Call("multiplyReward").at("lastCaseReward"), "coins:25");
    EXPECT_EQ(user.Data().lastCaseReward, "coins:38");
    EXPECT_EQ(user.Call("multiplyReward"), Refused("OPTION_NOT_AVAILABLE"));
}

TEST_F(Cases, TicketsGoToTheRunningRaffle) {
    TestUser user = UserWith(10);
    const int now = server.Now();
    // Starts one second too late to count as running, while the other raffle starts at this very
    // second and does.
    client.OperatorWrite("Raffles/later", {{"type", "hour"}, {"startTime", now + 1}, {"endTime", now + 500}});
    client.OperatorWrite("Raffles/now", {{"type", "hour"}, {"startTime", now}, {"endTime", now + 600}});
    server.QueueDraws({0, 0.99});
    EXPECT_EQ(Open(user, "tickets").at("raffleID"), "now");
    ConfirmView(user, "CaseRewardMultiply");
    user.Call("multiplyReward");
    // The 10 tickets won are tripled by the draw of 0.99 to 30 in all.
    EXPECT_EQ(user.Read("RaffleTickets/now/" + user.uid), 30);
}

TEST(CaseDraws, MatchTheConfiguredChances) {
    const std::vector<Reward> rewards{
        {.dropChance = 0.5}, {.dropChance = 0}, {.dropChance = 9.5, .rollMultiplier = 5}, {.dropChance = 90}};
    std::mt19937 seeded(1);
    // `std::ref` matters: the algorithm takes its generator by value, and a copy would give the
    // same bytes on every call. The fixed seed makes the run repeatable.
    RandomSource random([&](std::span<unsigned char> bytes) { std::ranges::generate(bytes, std::ref(seeded)); });
    constexpr int kDraws = 200'000;
    std::vector<int> counts(rewards.size());
    for (int i = 0; i < kDraws; ++i) ++counts[DrawReward(rewards, random)];
    for (size_t i = 0; i < rewards.size(); ++i) {
        const double expected = kDraws * rewards[i].dropChance / 100.0;
        // The allowance is three times the square root of the expected count: 1000 draws may be
        // off by about 95. For a chance of 0 it is 0, so a single such draw fails.
        // `rollMultiplier` must not affect how often a reward comes.
        EXPECT_NEAR(counts[i], expected, 3 * std::sqrt(expected));
    }
}

using DemoCases = ServerTest;

TEST_F(DemoCases, AllOpenAndTheSandboxRestocksThem) {
    const size_t stock = client.OperatorRead("Items").as_object().size();
    for (const AppVariant edition : {AppVariant::CSGO, AppVariant::Roblox}) {
        TestUser user = client.Guest(edition);
        client.GiveCoins(user, 10'000);
        const auto cases = Field<std::vector<CaseLogic>>(user.Call("getConfig"), "Cases");
        for (const CaseLogic& logic : cases) {
            // A draw of 0 picks the first reward, so the expected item is known for each case.
            server.QueueDraws({0});
            const auto answer = user.Call("openCase", JsonObject({{"caseID", logic.caseID}, {"forRewarded", false}}));
            EXPECT_EQ(Field<Item>(answer, "rewardInfo").metadata, ItemMetadataKey(logic.items.at(0)));
        }
        EXPECT_GE(user.Data().payouts.size(), 5u);
    }
    server.RunJobs();
    // Won items leave the stock, at least five for each edition, and the jobs have to bring it
    // back to the count it had before.
    EXPECT_EQ(client.OperatorRead("Items").as_object().size(), stock);
}

}  // namespace
}  // namespace server
