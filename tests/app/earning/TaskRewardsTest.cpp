/*
 * Covers what happens around a finished task: the queue of reward popups, the coin counter, the
 * survey offered afterwards, the help popup with its pending offers, and the code for desktop
 * tasks. Rewards and offer starts are sent as provider postbacks, and the tests then read popups,
 * browser addresses and logged events. Much depends on elapsed time, which Skip and Advance move
 * forward explicitly.
 */
#include "earning/tasks/DesktopTasksPopup.h"
#include "earning/tasks/TaskSurveyPopup.h"
#include "earning/tasks/TasksHelpPopup.h"
#include "shell/device/WebBrowser.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/widgets/Coins.h"
#include "shell/widgets/CoinsWonPopup.h"
#include "tests/app/earning/EarningTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class TaskRewardsTest : public EarningTest {
protected:
    // The amount also serves as the postback's id, so the amounts within one test should differ.
    void FinishTask(int coins) {
        World().Postback("Fyber", {{"id", std::to_string(coins)}, {"uid", Uid()}, {"coins", coins}}).Ok();
    }
    QString Collect() {
        WaitUntil([] { return OpenedPopup() == "CoinsWonPopup"; });
        // Read before the button is pressed, as collecting may close the popup or bring up the
        // next reward. The short advance leaves the coin animation running.
        const QString amount = CoinsWonPopup::Get().amount();
        CoinsWonPopup::Get().CollectButton();
        Advance(0.2);
        return amount;
    }
};

TEST_F(TaskRewardsTest, RewardsComeOneByOneWhenTheScreenIsFree) {
    SignIn();
    const int before = ServerData().coins;
    PopupSwitch::StaticOpen("TasksHelpPopup");
    // All three arrive while the help popup is open. None may cover it; they come up in order of
    // arrival once it is closed.
    for (const int coins : {1000, 10000, 10001}) FinishTask(coins);
    Advance(2);
    EXPECT_EQ(OpenedPopup(), "TasksHelpPopup");
    PressBack();

    EXPECT_EQ(Collect(), "+1000");
    Advance(1.5);
    // The next reward waits for the flying coins as well, so for this moment no popup is open.
    EXPECT_TRUE(Coins::IsParticleUpdating());
    EXPECT_EQ(OpenedPopup(), "");
    EXPECT_EQ(Collect(), "+10000");
    EXPECT_EQ(Collect(), "+10001");
    WaitUntil([&] { return Coins::Get().amount() == before + 21001; });
    EXPECT_EQ(Events("taskRewardFyber").size(), 3u);
    // The limits themselves do not count: 1000 logs neither event, 10000 logs just the 1k one, and
    // 10001 just the 10k one.
    ASSERT_EQ(Events("largeTaskReward1k").size(), 1u);
    EXPECT_EQ(Field<QString>(Events("largeTaskReward1k")[0], "amount"), "10000");
    EXPECT_EQ(Events("largeTaskReward10k").size(), 1u);
}

TEST_F(TaskRewardsTest, TheCounterCountsEachCoinRoundingHalfToEven) {
    SignIn();
    const int before = Coins::Get().amount();
    std::vector<int> rises;
    // Connected before the coins are given, so the first arrival is caught. It records the total
    // rise so far, not the single step.
    QObject::connect(Coins::instance, &Coins::coinArrived, [&] { rises.push_back(Coins::Get().amount() - before); });
    GiveCoins(25);
    // Ten arrivals share 25 coins, 2.5 each. The running totals 2.5, 7.5, 12.5, 17.5 and 22.5
    // round to the even neighbour: 2, 8, 12, 18 and 22.
    EXPECT_THAT(rises, ElementsAre(2, 5, 8, 10, 12, 15, 18, 20, 22, 25));
}

TEST_F(TaskRewardsTest, TheSurveyKeepsItsLimitsAndEncodesEveryValue) {
    SetRemote("TaskSurveyConfig", R"({"providers": ["A b"], "languages": ["English"], "minInterval": 100,
        "maxPerSession": 2, "minPayoutUSD": 0.5, "infoText": {"english": "Won {taskCoins}, get {rewardCoins}"},
        "rewardCaseID": "starter",
        "surveyURL": "https://s.example/?e={eventID}&c={coins}&p={provider}&m={payout}&o={offer}&u={uid}"})");
    SignIn();
    // The id holds characters that would break up a query, and the offer looks like a placeholder.
    // Neither may alter the address: "&" becomes %26, and "{uid}" is encoded instead of being
    // replaced by the user's id.
    const UserNode::Data::LastTask task{"1&admin=1#", "A b", "{uid}", 70, 1.25f};
    // Provider names are compared with their letter case, and 0.49 is under the minimum of 0.5.
    // Refused attempts use up neither the interval nor the count, as the next call succeeds.
    EXPECT_FALSE(TaskSurveyPopup::Open({.prov = "a b", .payoutUSD = 1}));
    EXPECT_FALSE(TaskSurveyPopup::Open({.prov = "A b", .payoutUSD = 0.49f}));
    ASSERT_TRUE(TaskSurveyPopup::Open(task));
    EXPECT_EQ(TaskSurveyPopup::Get().infoText(), "Won 70, get 50");
    TaskSurveyPopup::Get().SurveyButton();
    EXPECT_EQ(Find<WebBrowser>().url(),
              "https://s.example/?e=1%26admin%3D1%23&c=70&p=A%20b&m=%241.25&o=%7Buid%7D&u=" + ToQString(Uid()));

    // First the interval refuses. After 100 seconds the second showing is allowed; after 100 more
    // the interval has passed again, so it is the limit of two that refuses.
    EXPECT_FALSE(TaskSurveyPopup::Open(task));
    Skip(100s);
    EXPECT_TRUE(TaskSurveyPopup::Open(task));
    Skip(100s);
    EXPECT_FALSE(TaskSurveyPopup::Open(task));

    // The limit is the run's, whoever signs in; the next run starts afresh.
    SessionManager::LogOut();
    SignIn();
    EXPECT_FALSE(TaskSurveyPopup::Open(task));
    Launch();
    WaitForMainScene();
    EXPECT_TRUE(TaskSurveyPopup::Open(task));
}

TEST_F(TaskRewardsTest, PendingOffersAreOrderedAndReportedOnlyWhenOldEnough) {
    SignIn();
    for (const auto& [title, onTop] : {std::pair("A", 0), {"B", 1}, {"C", 0}, {"D", 1}}) {
        const json::object start{{"id", title},    {"uid", Uid()},        {"provider", "Fyber"},
                                 {"offer", title}, {"forceOnTop", onTop}, {"url", "https://p.example/{uid}"}};
        World().Postback("offerStarts", start).Ok();
        Skip(1h);
    }
    PopupSwitch::StaticOpen("TasksHelpPopup");
    TasksHelpPopup& help = TasksHelpPopup::Get();
    const auto row = [&](int index) { return static_cast<OfferListElement*>(help.offers()->Items().at(index)); };
    // An answer given while the server is down must still end its loading. The two later answers
    // must not list an offer twice, hence the count of four.
    Server().Stop();
    help.QuestionAnswer(true);
    WaitUntil([&] { return !help.loading(); });
    Server().Restart();
    for (int answers = 0; answers < 2; ++answers) {
        help.QuestionAnswer(true);
        WaitUntil([&] { return !help.loading(); });
    }
    ASSERT_EQ(help.offers()->count(), 4);
    // Offers forced to the top come first, oldest first (B, D); the rest follow, newest first (C,
    // A).
    EXPECT_EQ(row(0)->title() + row(1)->title() + row(2)->title() + row(3)->title(), "BDCA");
    EXPECT_EQ(row(0)->coins(), "??? <sprite=0>");

    // Four hours have passed since A started and three since B. Now B is 35.5 hours old, just
    // short of the 36 in the toast, while A at 36.5 hours may be reported.
    Skip(32h + 30min);
    row(0)->Press();
    EXPECT_EQ(Toast(), Translator::Translate(TTag::TASKS_HELP_SHORT_TIME_ALERT, 36));
    row(3)->Press();
    EXPECT_EQ(Find<WebBrowser>().url(), "https://p.example/" + SessionManager::GetUserID());
}

TEST_F(TaskRewardsTest, AHelpIssueRunsItsActionInPlaceOfItsIndex) {
    SetRemote("TasksHelpIssueConfig", R"([{"action": {"type": "openOfferWall", "provider": "Fyber"}}])");
    SignIn();
    PopupSwitch::StaticOpen("TasksHelpPopup");
    Find<TasksHelpIssue>().Press();
    EXPECT_EQ(ShownWall(), "Fyber");
    // The configured issue has an action and no index, so the wall opens and the popup keeps its
    // first panel.
    EXPECT_EQ(TasksHelpPopup::Get().panel(), TasksHelpPopup::Panel::Initial);
    EXPECT_EQ(Field<QString>(Events("offerwallOpened").at(0), "source"), "TasksHelpIssue");
}

TEST_F(TaskRewardsTest, ADesktopCodeIsKeptWhileValidAndReplacedWhenItExpires) {
    const auto shownCode = [this] {
        WaitUntil([] { return !DesktopTasksPopup::Get().loading(); });
        return DesktopTasksPopup::Get().code();
    };
    SignIn();
    OpenWall("Adtogame");
    const QString first = shownCode();
    Launch();
    WaitForMainScene();
    // Both wall names lead to the same popup, and the code outlives a new launch.
    OpenWall("Desktop");
    EXPECT_EQ(shownCode(), first);

    // The server stops before the code runs out, so no new one can be fetched: the old code is
    // cleared and the connection error appears. The server has to be back before the retry.
    Server().Stop();
    Skip(15min);
    WaitUntil([] { return ConnectionErrorPopup::Get().isVisible(); });
    EXPECT_EQ(DesktopTasksPopup::Get().code(), "");
    Server().Restart();
    ConnectionErrorPopup::Get().RetryButton();
    const QString second = shownCode();
    EXPECT_NE(second, first);

    // The code is accepted in lower case too. Using it closes the popup, and opening it again must
    // not show the reward panel.
    World().Post("/sandbox/desktop/codes", JsonObject({{"code", second.toLower()}})).Ok();
    WaitUntil([] { return OpenedPopup().isEmpty(); });
    OpenWall("Desktop");
    Advance(2);
    EXPECT_EQ(OpenedPopup(), "DesktopTasksPopup");
    EXPECT_FALSE(DesktopTasksPopup::Get().rewardPanel());
}

}  // namespace
