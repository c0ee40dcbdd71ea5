/*
 * Posts tasks and ad views to the server as outside senders do, and checks what reaches the user.
 * A postback puts a task among the user's lastTasks and leaves the balance alone; claimTaskReward
 * then turns the task into coins. The tests send an id again from several threads, under other
 * names, after a restart or after a faulty body, and compare the pending tasks and the balance. An
 * ad view takes a path of its own: SpendAdView uses it up inside a transaction.
 */
#include "server/base/Crypto.h"
#include "server/functions/AdViews.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class Postbacks : public ServerTest {
protected:
    // The payout of 0.25 has an exact binary form, so a test can compare it with 0.25f for
    // equality.
    json::object Task(const char* id, int coins = 250) const {
        return {{"id", id}, {"uid", user.uid}, {"coins", coins}, {"offer", "Reach level 5"}, {"payoutUSD", 0.25}};
    }
    // Needs at least one pending task, as front() of an empty list is undefined. It reads the data
    // afresh, so after a claim it names the next task.
    json::object FirstPending() { return {{"task_id", user.Data().lastTasks.front().first.toStdString()}}; }

    TestUser user = client.Guest();
};

TEST_F(Postbacks, SentManyTimesAtOnceIsCreditedOnceAndClaimedOnce) {
    EXPECT_THAT(AtOnce(24, [&] { return client.Postback("tapjoy", Task("a")).status; }), testing::Each(200));
    const UserNode::Data pending = user.Data();
    ASSERT_EQ(pending.lastTasks.size(), 1u);
    EXPECT_EQ(pending.lastTasks.front().second.prov, "TapJoy");
    EXPECT_EQ(pending.lastTasks.front().second.payoutUSD, 0.25f);
    EXPECT_EQ(pending.coins, 0);

    const json::object claim = FirstPending();
    EXPECT_EQ(client.Guest().Call("claimTaskReward", claim), Refused("OPTION_NOT_AVAILABLE"));
    // One of the 24 claims pays and the other 23 are refused, so the balance ends at 250.
    const auto answers = AtOnce(24, [&] { return user.Call("claimTaskReward", claim); });
    EXPECT_EQ(std::ranges::count(answers, Refused("OPTION_NOT_AVAILABLE")), 23);
    EXPECT_EQ(user.Data().coins, 250);
    EXPECT_TRUE(user.Data().lastTasks.empty());
}

TEST_F(Postbacks, ListenerSeesTheClaimAndAllOfItSurvivesARestart) {
    client.Postback("Fyber", Task("claimed")).Ok();
    client.Postback("Fyber", Task("pending", 5)).Ok();
    const json::object claim = FirstPending();
    LiveClient live = user.Live();
    live.Listen(1, user.Node("data"));

    user.Call("claimTaskReward", claim);
    EXPECT_EQ(live.Next().at("value").at("coins"), 250);

    server.Restart();
    // An empty event means that the connection has ended.
    EXPECT_TRUE(live.Next().empty());
    // The repeat is answered with success but adds no task, so the one left is the pending one:
    // 250 + 10 + 5 = 265 at the end.
    client.Postback("Fyber", Task("claimed")).Ok();
    EXPECT_EQ(user.Call("claimTaskReward", claim), Refused("OPTION_NOT_AVAILABLE"));
    EXPECT_EQ(user.Live().Listen(1, user.Node("data/coins")).at(0).at("value"), 250);
    EXPECT_EQ(user.Data().lastTasks.size(), 1u);
    client.GiveCoins(user, 10);
    user.Call("claimTaskReward", FirstPending());
    EXPECT_EQ(user.Data().coins, 265);
}

TEST_F(Postbacks, AnIdCountsOncePerSenderUnderWhicheverOfItsNames) {
    // Four names of two senders, so one id makes two tasks. The sandbox path below shares the
    // first sender's ids and adds none.
    for (const char* sender : {"Adjoe", "playtime", "ayeT-Studios", "AYETSTUDIOS"})
        client.Postback(sender, Task("a")).Ok();
    client.Post("/sandbox/postbacks/Adjoe", Task("a")).Ok();
    EXPECT_EQ(user.Data().lastTasks.size(), 2u);

    client.Post("/sandbox/postbacks/Adjoe", Task("b")).Ok();
    EXPECT_EQ(user.Data().lastTasks.size(), 3u);
}

TEST_F(Postbacks, OnlyTheSendersOwnSignatureOfThatBodyCounts) {
    server.Options().configure = [](Settings& settings) {
        settings.secrets.postback = "common";
        settings.secrets.postbackBySender["fyber"] = "own";
    };
    server.Restart();
    const std::string body = JsonText(Task("a"));
    const auto send = [&](const std::string& signature) {
        return client.Post("/v1/postbacks/Fyber", Task("a"), {{"X-Signature", signature}}).status;
    };
    const std::string right = HmacSha256Hex("own", body);
    // No signature, the first half of the right one's 64 digits, one made with the shared secret
    // although the sender has its own, and the right secret over another body.
    for (const std::string& wrong : {std::string(), right.substr(0, 32), HmacSha256Hex("common", body),
                                     HmacSha256Hex("own", JsonText(Task("a", 1)))}) {
        EXPECT_EQ(send(wrong), 403) << wrong;
    }
    EXPECT_TRUE(user.Data().lastTasks.empty());
    EXPECT_EQ(send(right), 200);
}

TEST_F(Postbacks, AFaultyOneChangesNothingAndLeavesItsIdUnused) {
    const std::tuple<const char*, json::value, int> faults[] = {
        {"coins", 0, 400},         {"coins", -5, 400},       {"coins", 1.5, 400},    {"coins", "250", 400},
        {"coins", 1LL << 32, 400}, {"coins", nullptr, 400},  {"id", "", 400},        {"payoutUSD", -1, 400},
        {"payoutUSD", 1e300, 400}, {"uid", "../Items", 400}, {"uid", "nobody", 404},
    };
    for (const auto& [key, value, status] : faults) {
        json::object task = Task("a");
        task[key] = value;
        EXPECT_EQ(client.Postback("Fyber", task).status, status) << task;
    }
    EXPECT_EQ(client.Postback("Stranger", Task("a")).status, 404);
    EXPECT_TRUE(user.Data().lastTasks.empty());

    // The refused bodies carried this id too, so a refusal must not record it.
    client.Postback("Fyber", Task("a")).Ok();
    EXPECT_EQ(user.Data().lastTasks.size(), 1u);
}

TEST_F(Postbacks, AClaimThatWouldOverflowTheBalanceStaysPending) {
    // The balance is 100 short of the largest int, so a claim of 101 would pass it by one.
    client.GiveCoins(user, std::numeric_limits<int>::max() - 100);
    client.Postback("Fyber", Task("a", 101)).Ok();
    EXPECT_EQ(user.Call("claimTaskReward", FirstPending()), Refused("SERVER_ERROR"));
    EXPECT_EQ(user.Data().lastTasks.size(), 1u);
}

TEST_F(Postbacks, AConfirmedAdViewIsSpentOnceOnItsPlacementWithinTheHour) {
    const auto confirm = [&](const char* id) {
        client.Postback("ads", {{"id", id}, {"uid", user.uid}, {"placement", "case"}}).Ok();
    };
    const auto spend = [&](const char* placement) {
        bool spent = false;
        server.Write([&](Transaction& tx) { spent = SpendAdView(tx, ToQString(user.uid), placement); });
        return spent;
    };
    confirm("a");
    confirm("a");
    // A try on the wrong placement must not use up the view, which the next line spends. The id
    // confirmed twice gives one view, so a second spend fails.
    EXPECT_FALSE(spend("quiz"));
    EXPECT_TRUE(spend("case"));
    EXPECT_FALSE(spend("case"));

    confirm("b");
    // A full hour is already too long: the view is refused even before the job round has removed
    // it.
    server.Advance(std::chrono::hours(1));
    EXPECT_FALSE(spend("case"));
    server.RunJobs();
    EXPECT_EQ(client.OperatorRead("Private/AdViews"), nullptr);
}

}  // namespace
}  // namespace server
