/*
 * Tests the home tab as a user sees it: which tiles appear, which case is promoted, how the video
 * tile cools down, which banner is current and which notices open at the start. Configuration is
 * mostly written before the sign-in, then balance, user data or time is changed and the visible
 * state read again. Where a notice is decided at start-up, the test restarts the app to have it
 * decided anew.
 */
#include "core/text/Formatting.h"
#include "core/util/Clock.h"
#include "shell/messages/InitialInfoPopup.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/InfoPopup.h"
#include "store/cases/Cases.h"
#include "tests/app/home/HomeTest.h"

using HomeTabTest = HomeTest;
using namespace std::chrono_literals;

TEST_F(HomeTabTest, TilesFollowTheRulesOfTheirTypes) {
    serverOptions.remoteConfig["TasksActive"] = false;
    serverOptions.remoteConfig["HomeMainTiles"] = Json(R"([
        {"type": "login", "customTextByCountry": {"default": "REFERRAL", "XX": "Elsewhere"}},
        {"type": "unknown"},
        {"type": "openTab", "destination": "QuizTab"},
        {"type": "openOfferWall"},
        {"type": "promotedOffer"},
        {"type": "rateApp", "payoutNeeded": true}])");
    const auto shown = [&] {
        // Switching the tab off and on makes the tiles apply their rules again; without it,
        // changed user data could go unnoticed. Only active tiles are listed, as hidden ones stay
        // in the container.
        HomeTab::Get().SetActive(false);
        HomeTab::Get().SetActive(true);
        QStringList types;
        for (const HomeTile* tile : HomeTab::Get().mainTiles()->tiles()->Items()) {
            if (tile->IsActive()) types << tile->type();
        }
        return types.join(' ');
    };
    SignIn();
    // Of six records two are left for a guest. The unknown type is dropped without harm to the
    // others, and the one that needs a payout is hidden from a new user.
    EXPECT_EQ(shown(), "login openTab");
    // The text for country XX does not apply, so the default is taken and translated as a key.
    EXPECT_EQ(Tile(0).customText(), "Invite friends");

    SignInWithGoogle();
    // Signing in has removed the login tile. The finished quiz now hides the other, until 24 hours
    // have gone by since the timestamp.
    SessionManager::GetUserManaged()->quizStep = 30;
    SessionManager::GetUserManaged()->quizTimestamp = Utils::GetTimestamp();
    EXPECT_EQ(shown(), "");
    Skip(24h);
    EXPECT_EQ(shown(), "openTab");
}

TEST_F(HomeTabTest, ThePromotedCaseFollowsTheBalance) {
    serverOptions.serverConfig["Cases"] = Json(R"([
        {"caseID": "a", "price": 2000}, {"caseID": "b", "price": 100}, {"caseID": "c", "price": 500},
        {"caseID": "plain", "price": 300}])");
    serverOptions.remoteConfig["CasesV2"] = Json(R"([
        {"caseID": "a", "promoImage": "a.png", "promoPercentage": 0.5},
        {"caseID": "b", "promoImage": "b.png", "promoPercentage": 0.5},
        {"caseID": "c", "promoImage": "c.png", "promoPercentage": 0.5},
        {"caseID": "plain", "promoPercentage": 0.5}])");
    SignIn();
    // A case qualifies from half its price, and the dearest that qualifies wins. At 300 both "b"
    // (from 50) and "c" (from 250) do, so "c" is shown. At 20 none does, and "a" is shown. At 200
    // "plain" would beat "b" from 150 on, but it has no promoImage. The amount shown stops at the
    // price: 100 / 100.
    const std::tuple<int, const char*, bool> rows[] = {
        {20, "20 / 2000", false},  {60, "60 / 100", false},      {200, "100 / 100", true},
        {300, "300 / 500", false}, {1500, "1500 / 2000", false},
    };
    for (const auto& [balance, progress, affordable] : rows) {
        // Gives the difference to the present balance, so each row starts from its exact figure;
        // it can be negative.
        GiveCoins(balance - SessionManager::GetData()->coins);
        EXPECT_EQ(Tile(0).progressText(), progress + QString(" <sprite=0>"));
        EXPECT_EQ(Tile(0).title().startsWith("OPEN"), affordable) << balance;
    }
}

TEST_F(HomeTabTest, APromotedCaseThatCostsNothingHasAFullBarAndOpens) {
    serverOptions.serverConfig["Cases"] = Json(R"([{"caseID": "starter", "price": 0}])");
    SignIn();
    // A price of zero cannot serve as a divisor, so the full bar is a case of its own.
    WaitUntil([] { return Tile(0).progress() == 1; });
    Tile(0).Button();
    WaitUntil([] { return Cases::Get().IsShown(); });
}

TEST_F(HomeTabTest, TheVideoTileCoolsDownAndGoesAtItsCap) {
    serverOptions.remoteConfig["HomeMainTiles"] = Json(R"([{"type": "rewardedVideoCoins"}])");
    serverOptions.remoteConfig["RewardedAdConfigs"] = Json(R"({"ExtraCoins": {"dayCapping": 2, "secondsPacing": 90}})");
    SignIn();
    const auto watch = [&] {
        // timerOn() is true when the tile is ready, not while it counts down: after a view the
        // timer is still shown but off.
        WaitUntil([] { return Tile(0).timerShown() && Tile(0).timerOn(); });
        Tile(0).Button();
        WatchAd();
        WaitUntil([] { return !InfiniteLoading::IsVisible(); });
        Advance(1);
    };
    watch();
    EXPECT_TRUE(Tile(0).IsActive() && Tile(0).timerShown());
    EXPECT_FALSE(Tile(0).timerOn());
    // The pacing of 90 seconds has to pass before the second view, which reaches the daily limit
    // of two and removes the tile.
    Skip(90s);
    watch();
    EXPECT_FALSE(Tile(0).IsActive());
}

TEST_F(HomeTabTest, BannersFollowTheirWindowsAndFillTheirTexts) {
    // The windows are set from the server's clock: the first banner ends after 100 seconds, the
    // second after 200.
    const int now = Server().Now();
    json::value banners = Json(R"([
        {"title": {"english": "Hi {nick}"}, "backgroundColor": "#112233", "buttonAction": {"type": "login"}},
        {"title": {"english": "{countdown:soon}"}, "backgroundColor": "no colour"}])");
    banners.at(0).as_object()["endTs"] = now + 100;
    banners.at(0).as_object()["subtitle"] = JsonObject({{"english", Fill("{countdown:[1]}", now + 100)}});
    banners.at(1).as_object()["endTs"] = now + 200;
    Server().Options().remoteConfig["HomeStatusBarConfigs"] = banners;
    // Restarted before the sign-in, so that the app gets the changed banners.
    Server().Restart();
    SignInWithGoogle("Alex");
    StatusBar& banner = StatusBar::Get();
    EXPECT_EQ(HomeTab::Get().nameText(), "Alex");
    EXPECT_EQ(banner.title(), "Hi Alex");
    // The countdown runs to the first banner's end, so it shows 80 seconds once 20 have passed.
    WaitUntil([&] { return banner.subtitle() == Utils::GetReadableTimeSpan(80); });
    banner.Button();
    EXPECT_EQ(PopupSwitch::GetOpenedName(), "OptionsPopup");

    // The second banner takes over. Its countdown has no number and stays as written, the old
    // subtitle is cleared, and the unreadable colour leaves the first banner's in place.
    Skip(100s);
    EXPECT_EQ(banner.title(), "{countdown:soon}");
    EXPECT_EQ(banner.subtitle(), "");
    EXPECT_EQ(banner.backgroundColor(), "#112233");
    Skip(100s);
    EXPECT_FALSE(banner.IsActive());
    EXPECT_EQ(HomeTab::Get().profileHeight(), 150);
}

TEST_F(HomeTabTest, OnlyAUserWithNoOtherSignInIsAskedToLinkOne) {
    serverOptions.remoteConfig["LinkNewAccountConfig"] = Json(R"({"active": true, "providers": ["google.com"]})");
    SignIn();
    // A guest is not asked, even though the setting is active.
    EXPECT_FALSE(InfoPopup::Get().IsActive());
    SignInWithGoogle();
    Restart();
    EXPECT_TRUE(InfoPopup::Get().body().contains("google.com"));

    // A second identity ends the request. The restart is needed because the question is decided at
    // the start.
    EditUser([](UserNode::Data& data) { data.identities << "facebook.com"; });
    Restart();
    EXPECT_FALSE(InfoPopup::Get().IsActive());
}

TEST_F(HomeTabTest, ANoticeThatIsNotSkippableHoldsTheApp) {
    serverOptions.remoteConfig["InitialInfo"] =
        Json(R"({"active": true, "title": "HOME", "body": "Update!", "buttonAction": {"type": "rateApp"}})");
    SignIn();
    InitialInfoPopup& notice = InitialInfoPopup::Get();
    // The title is a key and gets translated, while the body is shown as it stands.
    EXPECT_EQ(notice.title() + notice.body(), "HomeUpdate!");
    // The button runs its action, which opens one address, but neither it nor back closes the
    // notice.
    notice.Button();
    PressBack();
    EXPECT_TRUE(notice.IsOpened());
    EXPECT_THAT(device.openedUrls, testing::SizeIs(1));

    // Only the end state is checked: after the button of a skippable notice and an inactive setup,
    // nothing is open.
    InitialInfoPopup::Setup({.active = true, .skippable = true});
    notice.Button();
    InitialInfoPopup::Setup({.active = false});
    EXPECT_FALSE(notice.IsOpened());
}
