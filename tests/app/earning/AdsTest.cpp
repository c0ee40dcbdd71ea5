/*
 * Tests when ads may be shown and what they pay, with a sandbox network whose faults the tests
 * set. The helpers ask for an ad and note its answer in one list, so the order of the answers and
 * a doubled one both show. The tests then end the ad, by watching it or going back, and move the
 * clock past pacing and caps. The last test takes the counting of caps by itself, without the app.
 */
#include "core/records/AdCaps.h"
#include "earning/ads/Ads.h"
#include "sandbox/ads/SandboxAds.h"
#include "tests/app/support/AppTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class AdsTest : public AppTest {
protected:
    // Both configs have to be set before SignIn, as the app fetches them on its way.
    void SignInWith(const char* placements) {
        serverOptions.remoteConfig["RewardedAdConfigs"] = ParseJson(placements).value();
        serverOptions.serverConfig["CoinsForRewarded"] = 7;
        SignIn();
    }
    void AskForVideo(const QString& placement = Ads::kExtraCoins) {
        Ads::ShowRewardedVideo(placement, {&GetApp(), [this](bool shown, bool rewarded) {
                                               // Asks for the reward first, since a rewarded video
                                               // was also shown and would otherwise be noted as
                                               // "shown".
                                               outcomes << (rewarded ? "rewarded" : shown ? "shown" : "none");
                                           }});
        Advance(0.5);
    }
    void AskForInterstitial(bool testMode = false) {
        Ads::ShowInterstitial("Quiz", {&GetApp(), [this](bool shown) { outcomes << (shown ? "shown" : "none"); }},
                              testMode);
    }

    QStringList outcomes;
};

TEST_F(AdsTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
    SignInWith("{}");
    const int before = ServerData().coins;
    AskForVideo();
    // Leaves the video before its end, which answers "shown" and pays nothing.
    PressBack();
    Advance(1);
    EXPECT_EQ(Toast(), Translator::Translate(TTag::NO_AD_REWARD_MESSAGE));
    EXPECT_EQ(ServerData().coins, before);

    AskForVideo();
    WatchAd();
    Advance(1);
    EXPECT_THAT(outcomes, ElementsAre("shown", "rewarded"));
    EXPECT_EQ(SessionManager::GetData()->coins, before + 7);
    const auto saved = World().OperatorRead("Users/" + Uid() + "/userManaged/rewardedAdInfos/ExtraCoins");
    // Two videos were shown but one was watched through, and that one alone counts towards the
    // caps.
    EXPECT_EQ(FromJson<RewardedAdInfo>(saved).dayWatched, 1);
    EXPECT_EQ(Events("adShownRewarded").size(), 2u);
}

TEST_F(AdsTest, PacingComesBeforeFillAndCapsEndAtMidnight) {
    SignInWith(R"({"ExtraCoins": {"dayCapping": 1, "secondsPacing": 300}, "Off": {"hourCapping": 0}})");
    // A cap of 0 is reached before the first video.
    EXPECT_TRUE(Ads::IsRewardedVideoCapped("Off"));
    AskForVideo();
    WatchAd();
    Skip(120s);
    // 300 seconds of pacing less the 120 that have passed.
    EXPECT_NEAR(Ads::GetRewardedVideoCooldownSeconds(Ads::kExtraCoins), 180, 1);

    // With both reasons against a video, the toast must speak of the wait, so the pacing is looked
    // at before the network.
    Find<SandboxAds>().faults.noFill = true;
    AskForVideo();
    EXPECT_TRUE(Toast().startsWith("Your next video"));
    Find<SandboxAds>().faults = {};
    // Now all 300 seconds are over, but the day's one video is used up. The network works again,
    // so the refusal comes from the cap, and no fill problem may be logged.
    Skip(180s);
    AskForVideo();
    EXPECT_EQ(Toast(), Translator::Translate(TTag::NO_AD_FILL_MESSAGE));
    EXPECT_THAT(outcomes, ElementsAre("rewarded", "none", "none"));
    EXPECT_TRUE(Events("adFillProblemRewarded").empty());

    // A whole day crosses midnight at whatever hour the test runs.
    Skip(24h);
    EXPECT_FALSE(Ads::IsRewardedVideoCapped(Ads::kExtraCoins));
}

TEST_F(AdsTest, ANetworkInTroubleAnswersOnceWithoutAReward) {
    SignInWith("{}");
    for (const SandboxFaults faults : {SandboxFaults{.noFill = true}, {.fails = true}, {.delay = 60}}) {
        Find<SandboxAds>().faults = faults;
        AskForVideo();
        EXPECT_EQ(Toast(), Translator::Translate(TTag::NO_AD_FILL_MESSAGE));
    }
    EXPECT_EQ(Events("adFillProblemRewarded").size(), 2u);

    Find<SandboxAds>().faults = {};
    AskForVideo();
    // The server goes away while the video plays, so the reward cannot be booked and the answer is
    // "shown".
    Server().Stop();
    WatchAd();
    Advance(1);
    // Four requests and four answers: the slow network, too, is answered for only once.
    EXPECT_THAT(outcomes, ElementsAre("none", "none", "none", "shown"));
}

TEST_F(AdsTest, InterstitialsKeepTheirDistanceFromTheStartAndFromAnyAd) {
    SignInWith("{}");
    AskForInterstitial();
    // The video that follows starts the distance anew, so the next request is refused as well.
    Skip(30s);
    AskForVideo("Test");
    WatchAd();
    AskForInterstitial();
    // Test mode passes over the distance, but not over a network without an ad, as the end shows.
    AskForInterstitial(true);
    WatchAd();
    Skip(31s);
    AskForInterstitial();
    PressBack();
    Find<SandboxAds>().faults.noFill = true;
    AskForInterstitial(true);
    EXPECT_THAT(outcomes, ElementsAre("none", "rewarded", "none", "shown", "shown", "none"));
    EXPECT_EQ(Events("adFillProblemInterstitial").size(), 1u);
}

TEST(AdCaps, EachCounterEndsWithItsOwnPeriod) {
    // Noon UTC of day 20000 since the epoch; the sum, 1,728,043,200, still fits an int.
    constexpr int kNoon = 20000 * 86400 + 12 * 3600;
    const RewardedAdInfo watched = CountAd({}, kNoon + 59);
    // The ad was watched at 12:00:59. Its minute ends one second later, at 12:01:00, not after 60
    // seconds; its hour ends at 13:00:00 and its day at midnight. The second row is free at
    // 13:00:59, so the same minute of another hour must not count as the same.
    const std::tuple<RewardedAdConfig, int, int> lastAndFirstFree[] = {
        {{.minuteCapping = 1}, kNoon + 59, kNoon + 60},
        {{.minuteCapping = 1}, kNoon + 59, kNoon + 3600 + 59},
        {{.hourCapping = 1}, kNoon + 3599, kNoon + 3600},
        {{.dayCapping = 1}, kNoon + 12 * 3600 - 1, kNoon + 12 * 3600},
    };
    for (const auto& [config, capped, free] : lastAndFirstFree) {
        EXPECT_TRUE(IsAdCapped(config, watched, capped)) << capped;
        EXPECT_FALSE(IsAdCapped(config, watched, free)) << free;
    }
}

}  // namespace
