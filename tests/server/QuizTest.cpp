/*
 * Reports quiz progress step by step and checks the rewards: fixed coins for the first two steps,
 * a weighted draw for the third. Draws are queued beforehand, so the third reward is known.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// The weights add up to 4, so a draw below 3/4 gives the coins and one above it the Hat: hence
// 0.74 and 0.76 in the tests.
constexpr auto kPrizes = R"([{"weight": 3, "coins": 20}, {"weight": 0, "coins": 999},
                             {"weight": 1, "item": {"name": "Hat"}}])";

class Quiz : public ServerTest {
protected:
    Quiz()
        : ServerTest({.serverConfig = {{"QuizStage1Reward", 3}, {"QuizStage2Reward", 7}},
                      .rules = {{"QuizPrizes", Json(kPrizes)}}}) {}

    json::object Report(int progress) { return user.Call("reportQuizV2", {{"progress", progress}}); }

    const json::object kWrongStep = Refused("QUIZ_WRONG_STEP_ERROR");
    TestUser user = client.Guest();
};

TEST_F(Quiz, EachMilestonePaysOncePerDayAndInOrder) {
    for (const int progress : {-1, 0, 2, 3}) EXPECT_EQ(Report(progress), kWrongStep) << progress;
    // Six reports of the same step race, and exactly one may be paid.
    EXPECT_EQ(std::ranges::count(AtOnce(6, [&] { return Report(1); }), kWrongStep), 5);
    EXPECT_EQ(Report(2).at("acquiredReward"), 7);
    server.QueueDraws({0.74});
    EXPECT_EQ(Report(3).at("acquiredReward"), "20");
    for (const int progress : {1, 3, 4}) EXPECT_EQ(Report(progress), kWrongStep) << progress;
    EXPECT_EQ(user.Data().coins, 3 + 7 + 20);

    server.Advance(12h - 1s);
    EXPECT_EQ(Report(1), kWrongStep);
    server.Advance(1s);
    EXPECT_EQ(Report(1).at("acquiredReward"), 3);
}

TEST_F(Quiz, OnlyTheFirstCardIsGiven) {
    Report(1);
    Report(2);
    server.QueueDraws({0.76});
    const json::object answer = Report(3);
    EXPECT_EQ(FromJson<Item>(Json(answer.at("acquiredReward").as_string())).name, "Hat");
    EXPECT_EQ(answer.at("otherReward1"), "20");
    // A prize of weight 0 is not even shown among the cards that were missed.
    EXPECT_THAT(JsonText(answer), testing::Not(testing::HasSubstr("999")));
    ASSERT_EQ(user.Data().payouts.size(), 1u);
    EXPECT_EQ(user.Data().payouts.front().second.name, "Hat");
    // 3 + 7 from the first two steps; the 20 on the other card is shown but not paid.
    EXPECT_EQ(user.Data().coins, 10);
}

}  // namespace
}  // namespace server
