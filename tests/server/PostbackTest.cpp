#include "server/base/Crypto.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class Postbacks : public ServerTest {
protected:
    json::object Task(const char* id, int coins = 250) const {
        return {{"id", id}, {"uid", user.uid}, {"coins", coins}, {"offer", "Reach level 5"}, {"payoutUSD", 0.25}};
    }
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
    EXPECT_TRUE(live.Next().empty());
    client.Postback("Fyber", Task("claimed")).Ok();
    EXPECT_EQ(user.Call("claimTaskReward", claim), Refused("OPTION_NOT_AVAILABLE"));
    EXPECT_EQ(user.Live().Listen(1, user.Node("data/coins")).at(0).at("value"), 250);
    EXPECT_EQ(user.Data().lastTasks.size(), 1u);
    client.GiveCoins(user, 10);
    user.Call("claimTaskReward", FirstPending());
    EXPECT_EQ(user.Data().coins, 265);
}

}  // namespace
}  // namespace server
