/*
 * Earns coins in the ways the app offers: offerwall tasks, rewarded videos, playtime and tasks on
 * web and desktop pages. The tests note the balance first and compare the counter and the server's
 * coins with it afterwards, as the counter can lag behind the server. Time limits are crossed by
 * skipping the clock, and the server is stopped once to force a retry. Remote config and platform
 * are set before SignIn.
 */
#include "earning/ads/Ads.h"
#include "earning/tasks/DesktopTasksPopup.h"
#include "sandbox/offerwalls/SandboxOfferwall.h"
#include "shell/device/Pages.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/widgets/Coins.h"
#include "tests/tour/support/Tour.h"

using namespace std::chrono_literals;

namespace {

/// For a sandbox page's task list: presses the first task's button until it is done.
constexpr auto kFinishFirstTask = R"((button => {
    button?.click();
    return button?.textContent === "Done";
})(document.querySelector(".task button")))";

}  // namespace

TEST_P(Tour, TaskToCoins) {
    SignIn();
    const int before = ServerData().coins;
    Tap("CoinsButton");
    Shot("tasks-grid");
    Tap("FyberTile");
    for (const char* button : {"TaskButton", "TaskButton", "TaskButton#1"}) Tap(button);
    Shot("tasks-wall");
    Tap("CloseWallButton");
    Shot("tasks-coins-won", 1.5);

    // With the server down the collection fails and offers a retry. The balance is checked after
    // the restart to show that the failed try paid nothing, and the exact 250 further down shows
    // that the retry paid once.
    Server().Stop();
    Tap("CollectButton");
    Item("RetryButton");
    Server().Restart();
    EXPECT_EQ(ServerData().coins, before);
    Tap("RetryButton");
    WaitUntil([&] { return Coins::Get().amount() > before; });
    Shot("tasks-coins-fly", 0.2);
    // The counter climbs while the coins fly, so shortly after its first rise it must still be
    // short of the full sum.
    EXPECT_LT(Coins::Get().amount(), before + 250);
    Advance(5);
    EXPECT_EQ(Coins::Get().amount(), before + 250);
    EXPECT_EQ(ServerData().coins, before + 250);
    EXPECT_FALSE(PopupSwitch::IsAnyOpened());

    Tap("ProfileButton");
    Tap("SettingsButton");
    Tap("SettingsPopup/SupportButton");
    Shot("tasks-help");
    Tap("Issue");
    Shot("tasks-help-question");
    Tap("NoButton");
    Shot("tasks-help-hint");
    Tap("TasksHelpPopup/ExitButton");
    Advance(1);
    Tap("ProfileButton");
    Tap("SettingsButton");
    Tap("SettingsPopup/SupportButton");
    Tap("Issue");
    Tap("YesButton");
    Tap("ReportButton");
    EXPECT_EQ(Toast(), Translator::Translate(TTag::TASKS_HELP_SHORT_TIME_ALERT, 36));
    Shot("tasks-help-offers", 4);
    EXPECT_FALSE(Sees("ReportButton#1"));
    // The toast named 36 hours, so 37 hours carry the task just past the limit and the same button
    // now opens the report page.
    Skip(37h);
    Tap("ReportButton");
    WaitForPage("offer.textContent === 'Turnip Hollow'");
    Shot("tasks-report-page");
    InAppBrowser::Get().Close();
    Tap("NoOfferButton");
    WaitForPage("document.title === 'Help with tasks'");
    Shot("tasks-help-page");
}

TEST_P(Tour, VideoForCoins) {
    // Two rewarded videos a day, at least 90 seconds apart. The steps below reach the pause after
    // the first video and the cap after the second.
    serverOptions.remoteConfig["RewardedAdConfigs"] = {{"ExtraCoins", {{"dayCapping", 2}, {"secondsPacing", 90}}}};
    serverOptions.remoteConfig["TasksReviewsActive"] = true;
    SignIn();
    const int before = ServerData().coins;
    const int expiry = Server().Now() + 90'000;
    // The expiry lies 90,000 seconds ahead, which is 25 hours.
    EditUser([&](UserNode::Data& data) { data.retentionReward = {500, 350, 0, 1000, expiry, true}; });
    Tap("CoinsButton");
    Tap("VideoTile");
    Shot("video-ad", 2);
    // Closing the ad early must bring the message and no coins.
    Tap("CloseAdButton");
    Advance(1);
    EXPECT_EQ(Toast(), Translator::Translate(TTag::NO_AD_REWARD_MESSAGE));
    Advance(5);
    EXPECT_EQ(ServerData().coins, before);

    Tap("VideoTile");
    WatchAd();
    Shot("video-paced", 5);
    Tap("VideoTile");
    // The tap fell within the 90 seconds, so no ad may have opened.
    EXPECT_FALSE(Sees("CloseAdButton"));
    Skip(90s);
    Advance(4);
    Tap("VideoTile");
    WatchAd();
    Shot("video-capped", 5);
    EXPECT_FALSE(Sees("VideoTile"));
    // Two videos watched to the end at 5 coins each make 10; the one closed early adds nothing.
    EXPECT_EQ(Coins::Get().amount(), before + 10);

    Ads::ShowInterstitial("Test", {}, true);
    Shot("video-interstitial");
    Tap("CloseAdButton");
    EXPECT_FALSE(Sees("CloseAdButton"));
}

TEST_P(Tour, Playtime) {
    SignIn();
    Tap("CoinsButton");
    Tap("AdjoeTile");
    for (const char* page : {"1", "2"}) {
        Shot(QString("playtime-tutorial-") + page);
        TapAt("StoryPages", {0.8, 0.5});
    }
    Tap("Female");
    Type("AgeField", "24");
    Tap("Plus");
    Shot("playtime-profile");
    Tap("ConfirmButton");
    // The tap on Plus raises the typed 24 to 25, so the birth year is this year less 25. section()
    // drops the text before the first ", " and keeps all the rest, including later separators.
    EXPECT_EQ(SandboxOfferwall::Get().placement().section(", ", 1),
              "female, born " + QString::number(Time::Device().date().year() - 25));
    Shot("playtime-terms");
    Tap("AcceptButton");
    Tap("DenyButton");
    Tap("CloseWallButton");

    Tap("AdjoeTile");
    Shot("playtime-hint");
    Tap("PlaytimeHintPopup/ContinueButton");
    Tap("AllowButton");
    Tap("CloseWallButton");
    // The first visit denied the permission and the second allowed it, so just one event is due.
    EXPECT_EQ(Events("adjoePermissionAccepted").size(), 1u);
}

TEST_P(Tour, WebAndDesktopTasks) {
    platform = Platform::IOS;
    serverOptions.remoteConfig["TaskSurveyConfig"] = ParseJson(R"({"providers": ["OfferToro"], "maxPerSession": 1,
        "languages": ["English", "German", "Polish", "Portuguese", "Russian", "Spanish"],
        "infoText": {"english": "You earned {taskCoins} <sprite=0>. Tell others how it went!"}})")
                                                         .value();
    SignIn();
    const int before = ServerData().coins;
    Tap("CoinsButton");
    Tap("OfferToroTile");
    Shot("tasks-tracking");
    Tap("ATTPopup/SettingsButton");
    Shot("tasks-tracking-prompt");
    Tap("SandboxTracking/AllowButton");
    // The script is run again until it returns true. While the page has no task button, the
    // optional chaining yields undefined and the wait simply goes on.
    WaitForPage(kFinishFirstTask);
    Shot("tasks-web-wall");
    InAppBrowser::Get().Close();
    Tap("CollectButton");
    Item("SurveyButton");
    Shot("tasks-survey", 5);
    Tap("TaskSurveyPopup/ExitButton");

    Tap("DesktopTile");
    Shot("tasks-desktop");
    const DesktopTasksPopup& popup = DesktopTasksPopup::Get();
    Utils::OpenPage(popup.url());
    // The desktop site is tied to this account by the code in the popup, which takes the place of
    // %1 before the form is submitted.
    WaitForPage(QString("code.value = '%1', document.forms[0].requestSubmit(), true").arg(popup.code()));
    WaitForPage(kFinishFirstTask);
    Shot("tasks-desktop-site");
    InAppBrowser::Get().Close();
    Tap("CollectButton");
    // The counter has to stand exactly 3175 above the start, so a reward that is missing or paid
    // twice keeps the wait from ending.
    WaitUntil([&] { return Coins::Get().amount() == before + 150 + 25 + 3000; });
}
