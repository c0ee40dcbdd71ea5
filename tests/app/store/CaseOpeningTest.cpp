/*
 * Plays case openings from the press of Open until the screen is at rest again, against a sandbox
 * server whose draws, answers and outages the tests control. CasesTest supplies the cases, the
 * waits and ExpectAtRest, which compares the app's balance with the server's. The usual path is
 * ShowCase, Open, WaitForResult, ContinueButton and ExpectAtRest, with the expected coins worked
 * out as balance minus price plus reward. Draws are queued before Open, and replaced server
 * functions are set before ShowCase signs in.
 */
#include <QCoreApplication>

#include "core/backend/RemoteConfig.h"
#include "platform/backend/Http.h"
#include "sandbox/ads/SandboxAds.h"
#include "sandbox/notifications/SandboxNotifications.h"
#include "server/functions/Cases.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/InfoPopup.h"
#include "store/items/TradeableItems.h"
#include "tests/app/store/CasesTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using CaseOpening = CasesTest;

QString ServerError() {
    return Translator::Translate(TTag::SERVER_ERROR, Utils::GetSupportEmail());
}

TEST_F(CaseOpening, StopsOnTheServersRewardAndHoldsTheLocksUntilContinue) {
    serverOptions.remoteConfig["AdsMinInterval"] = 0;
    Cases& cases = ShowCase("plain", 50);
    // The chances are 70 and 30, so a draw of 0.9 falls in the second part and wins 4 coins.
    Server().QueueDraws({0.9});
    cases.Open();
    WaitForResult();
    const auto& stoppedOn = cases.roll()->frames()->Rows().at(std::lround(cases.roll()->reel()->position()));
    EXPECT_TRUE(stoppedOn.isRewardFrame);
    EXPECT_EQ(stoppedOn.label, CoinsText(4));
    EXPECT_FALSE(cases.result()->offersMultiply());
    EXPECT_TRUE(TabSwitch::IsLocked && OptionsPopup::PopupLocked && Cases::CheckPopupsLocked());
    // The price of 50 has left the display, but the 4 coins won are held back until the flow ends.
    EXPECT_EQ(Coins::Get().amount(), 0);

    cases.ContinueButton(true);
    WatchAd();  // a chance of exactly 30 is followed by an interstitial
    ExpectAtRest(4);
    cases.Open();
    EXPECT_EQ(Toast(), Translator::Translate(TTag::NOT_ENOUGH_COINS));
    // The count reaches the daily limit of 2 while the balance is still 4, below the price of 50.
    // Both reasons to refuse now hold, and the message shows that the limit goes first.
    EditUser([](UserNode::Data& user) { user.openingStats.at(0).amount = 2; });
    cases.Open();
    Advance(1);
    EXPECT_EQ(Toast(), Translator::Translate(TTag::OPENING_DAILY_LIMIT));
}

TEST_F(CaseOpening, ADearCaseIsConfirmedFirst) {
    ShowCase("dear", 800).Open();
    // Nothing is paid while the question is open. Confirmed, it comes to 800 - 800 + 1, as a
    // reward without an amount counts as one coin.
    ExpectAtRest(800);
    InfoPopup::Get().GoButton1();
    WaitForResult();
    EXPECT_EQ(ServerData().coins, 1);
}

TEST_F(CaseOpening, AFreeOneNeedsTheWholeAdAndSetsAReminder) {
    Cases& cases = ShowCase("free");
    cases.Open();
    WaitUntil([&] { return Find<SandboxAds>().IsActive(); });
    // An ad closed early earns no opening and starts no waiting time, so the next press of Open
    // can ask for an ad again.
    Find<SandboxAds>().Close();
    ExpectAtRest(100);

    cases.Open();
    TabSwitch::StaticOpen("HomeTab");  // as a link would
    WatchAd();
    WaitForResult();
    EXPECT_TRUE(cases.IsShown());
    cases.ContinueButton(true);
    // The ad stood in for the price: 100 + 3. The button then asks for 20 coins until the 600
    // seconds of rewardedInterval have passed.
    ExpectAtRest(103);
    EXPECT_EQ(cases.openButtonText(), CoinsText(20));
    EXPECT_FALSE(cases.timerText().isEmpty() || Cases::IsFreeOpeningAvailable());

    Skip(600s);
    EXPECT_TRUE(cases.timerText().isEmpty() && Cases::IsFreeOpeningAvailable());
    EXPECT_FALSE(Find<SandboxNotifications>().GetTray().displayed.empty());
}

TEST_F(CaseOpening, WithoutAnAdInElevenSecondsCasesCostCoins) {
    Cases& cases = ShowCase("free");
    Find<SandboxAds>().faults.noFill = true;
    cases.Open();
    // This stays just below eleven seconds; the two seconds that ExpectAtRest lets pass go beyond
    // them.
    Advance(10.9);
    EXPECT_EQ(Toast(), "");
    ExpectAtRest(100);
    EXPECT_EQ(Toast(), Translator::Translate(TTag::NO_AD_FILL_MESSAGE));

    Find<SandboxAds>().faults.noFill = false;
    // Ads can be had again, but this opening is charged all the same: 100 - 20 + 3 = 83, where a
    // free one would give 103.
    cases.Open();
    WaitForResult();
    EXPECT_EQ(ServerData().coins, 83);
}

TEST_F(CaseOpening, KeepsTheKindThatItBeganWith) {
    Cases& cases = ShowCase("free");
    const int now = Server().Now();
    // With 500 of the 600 seconds gone, the opening begins as a paid one. The 200 seconds skipped
    // below make a free one available, yet the retry must still charge: 83, not 103.
    EditUser([&](UserNode::Data& user) { user.openingStats = {{"free", 1, now, now - 500, true}}; });
    Server().Stop();
    cases.Open();
    auto& popup = WaitForConnectionError();
    Server().Restart();
    Skip(200s);
    ASSERT_TRUE(Cases::IsFreeOpeningAvailable());
    popup.RetryButton();
    WaitForResult();
    EXPECT_EQ(ServerData().coins, 83);
}

TEST_F(CaseOpening, ARetryAfterALostAnswerIsNotChargedAgain) {
    const auto outlastTheApp = [](server::Call& call) {
        const auto timeOut = [] {
            for (const double end = Time::Now() + Http::kTimeoutSeconds + 1; Time::Now() < end;)
                FrameLoop::Get().Step(0.1);
        };
        // The blocking call holds the server's thread while the app's thread steps its frames past
        // the HTTP timeout; on one and the same thread it would deadlock. Empty statistics mark
        // the first request. The retry finds the opening booked and is not delayed.
        if (call.User().openingStats.empty()) QMetaObject::invokeMethod(qApp, timeOut, Qt::BlockingQueuedConnection);
        return server::OpenCase(call);
    };
    serverOptions.functions = {{"openCase", outlastTheApp}};
    serverOptions.remoteConfig["FunctionsProxyMode"] = "OFF";
    Cases& cases = ShowCase("plain");
    Server().QueueDraws({0});
    cases.Open();
    WaitForConnectionError().RetryButton();
    WaitForResult();
    EXPECT_EQ(ServerData().coins, 100 - 50 + 10);
}

TEST_F(CaseOpening, LeavingAfterNoAnswerGivesBackOnlyToTheCopyThatPaid) {
    Cases& cases = ShowCase("plain");
    // The app takes 50 off its own copy of the user when the opening starts. In the first round
    // that copy is still there on leaving and gets the 50 back. In the second, a copy from the
    // server with 100 has replaced it, and giving back would make 150.
    for (const bool snapshotComes : {false, true}) {
        Server().Stop();
        cases.Open();
        auto& popup = WaitForConnectionError();
        EXPECT_EQ(Coins::Get().amount(), 50);
        EXPECT_FALSE(TabSwitch::IsLocked);
        if (snapshotComes) {
            Server().Restart();
            // A change to an unrelated field makes the server send a new copy of the user.
            EditUser([](UserNode::Data& user) { user.referrer = "someone"; });
            WaitUntil([] { return SessionManager::GetData()->coins == 100; }, 120);
        }
        popup.Hide(true);
        Advance(0.5);
        EXPECT_EQ(SessionManager::GetData()->coins, 100);
    }
    ExpectAtRest(100);
}

TEST_F(CaseOpening, BrokenPicturesCostNothingAndTheRetryPaysOnce) {
    Stock("a", "missing-1.png");
    Stock("b", "missing-2.png");
    Cases& cases = ShowCase("hat");
    cases.Open();
    WaitForConnectionError().RetryButton();
    // The next wait is met by any visible popup, so the first one needs time to go.
    Advance(0.5);
    WaitForConnectionError().Hide(true);
    ExpectAtRest(100);
    EXPECT_FALSE(ConnectionErrorPopup::Get().IsActive());
}

TEST_F(CaseOpening, AWonItemLeavesTheSamplesAndOpensTheProfile) {
    Stock("a", "wasp-dune.png");
    Stock("b", "wasp-moss.png");
    Cases& cases = ShowCase("hat");
    // The first draw picks the reward, the second the item: 0.9 of two samples is the second, "b".
    Server().QueueDraws({0, 0.9});
    cases.Open();
    WaitForResult();
    EXPECT_EQ(cases.result()->rewardName(), "b");
    EXPECT_EQ(TradeableItems::Get().GetAvailableItems({"hat_1_0_false"}).size(), 1u);
    cases.ContinueButton(true);
    ExpectAtRest(70);
    EXPECT_EQ(PopupSwitch::GetOpenedName(), "OptionsPopup");
}

TEST_F(CaseOpening, WonTicketsJoinTheirRaffleOnce) {
    World().OperatorWrite("Raffles/r", {{"type", "hour"}, {"endTime", Server().Now() + 600}});
    Cases& cases = ShowCase("tickets");
    // Two openings at 5 coins each win tickets for the same raffle, which must still be listed
    // once.
    for (const int coins : {95, 90}) {
        cases.Open();
        WaitForResult();
        cases.ContinueButton(true);
        ExpectAtRest(coins);
    }
    EXPECT_EQ(World().OperatorRead("Users/" + Uid() + "/userManaged/participatedRaffles"), json::array{"r"});
}

TEST_F(CaseOpening, AMultipliedRewardCountsUpAndContinuesByItself) {
    Cases& cases = ShowCase("plain");
    // The first draw wins 10 coins, the second lands on +200%, which makes 30.
    Server().QueueDraws({0, 0.99});
    cases.Open();
    WaitForResult();
    QStringList counted;
    QObject::connect(cases.result(), &CaseResult::countedUp,
                     [&] { counted << cases.result()->rewardName().section(' ', 0, 0); });
    cases.Multiply();
    WatchAd();
    WaitUntil([&] { return cases.result()->reel()->stopped(); });
    cases.ContinueButton(true);
    EXPECT_EQ(cases.result()->multipliers()->At(int(cases.result()->reel()->position()))->bonus, "+200%");
    WaitUntil([&] { return cases.preparing(); });
    // The 20 extra coins come in eight steps of 2.5, and halves go to the even number: 12.5 shows
    // as 12 and 17.5 as 18. The full list shows that pressing Continue above cuts no step off.
    EXPECT_THAT(counted, ElementsAre("12", "15", "18", "20", "22", "25", "28", "30"));
    ExpectAtRest(80);
}

TEST_F(CaseOpening, ARefusedMultiplicationLeavesTheResultUsable) {
    Answer("multiplyReward", R"({"error": "OPTION_NOT_AVAILABLE"})");
    Cases& cases = ShowCase("plain");
    Server().QueueDraws({0});
    cases.Open();
    WaitForResult();
    cases.Multiply();
    WatchAd();
    Advance(4);
    EXPECT_TRUE(cases.result()->IsActive() && TabSwitch::IsLocked);

    EditUser([](UserNode::Data& user) { user.lastCaseReward = "dayRaffle:many"; });
    cases.ContinueButton(true);
    ExpectAtRest(60);
    EXPECT_EQ(Toast(), QString()) << "a booked reward that does not read is no server error";
}

TEST_F(CaseOpening, AMalformedMultiplicationEndsTheFlow) {
    // The reward lacks its amount. The 10 coins already won stay booked, hence 60.
    Answer("multiplyReward", R"({"rewardMultiplier": 2, "lastCaseReward": "coins"})");
    Cases& cases = ShowCase("plain");
    Server().QueueDraws({0});
    cases.Open();
    WaitForResult();
    cases.Multiply();
    WatchAd();
    ExpectAtRest(60);
    EXPECT_EQ(Toast(), ServerError());
}

struct BadAnswer {
    const char* caseID;
    const char* answer;
};

class CaseOpeningAnswer : public CasesTest, public testing::WithParamInterface<int> {};

// The plain case has two rewards, so 2 is the first index past the end. The answer for the hat has
// a valid index but names no item.
constexpr BadAnswer kBadAnswers[] = {{"plain", R"({"error": "SERVER_ERROR"})"},
                                     {"plain", R"({"rewardIndex": 2})"},
                                     {"plain", R"({"rewardIndex": -1})"},
                                     {"hat", R"({"rewardIndex": 0})"},
                                     {"tickets", R"({"rewardIndex": 0, "raffleID": "r"})"}};

TEST_P(CaseOpeningAnswer, ThatIsUnusableGivesBackThePrice) {
    Answer("openCase", kBadAnswers[GetParam()].answer);
    ShowCase(kBadAnswers[GetParam()].caseID).Open();
    // These answers replace the server's own booking, so its balance stays at 100 and the app has
    // to return to the same figure.
    ExpectAtRest(100);
    EXPECT_EQ(Toast(), ServerError());
}

// The range follows the size of the table, so a new row is run without further changes.
INSTANTIATE_TEST_SUITE_P(, CaseOpeningAnswer, testing::Range(0, int(std::size(kBadAnswers))));

}  // namespace
