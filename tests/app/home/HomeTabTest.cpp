#include "core/text/Formatting.h"
#include "core/util/Clock.h"
#include "shell/messages/InitialInfoPopup.h"
#include "shell/overlays/InfoPopup.h"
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
        HomeTab::Get().SetActive(false);
        HomeTab::Get().SetActive(true);
        QStringList types;
        for (const HomeTile* tile : HomeTab::Get().mainTiles()->tiles()->Items()) {
            if (tile->IsActive()) types << tile->type();
        }
        return types.join(' ');
    };
    SignIn();
    EXPECT_EQ(shown(), "login openTab");
    EXPECT_EQ(Tile(0).customText(), "Invite friends");

    SignInWithGoogle();
    SessionManager::GetUserManaged()->quizStep = 30;
    SessionManager::GetUserManaged()->quizTimestamp = Utils::GetTimestamp();
    EXPECT_EQ(shown(), "");
    Skip(24h);
    EXPECT_EQ(shown(), "openTab");
}

TEST_F(HomeTabTest, BannersFollowTheirWindowsAndFillTheirTexts) {
    const int now = Server().Now();
    json::value banners = Json(R"([
        {"title": {"english": "Hi {nick}"}, "backgroundColor": "#112233", "buttonAction": {"type": "login"}},
        {"title": {"english": "{countdown:soon}"}, "backgroundColor": "no colour"}])");
    banners.at(0).as_object()["endTs"] = now + 100;
    banners.at(0).as_object()["subtitle"] = JsonObject({{"english", Fill("{countdown:[1]}", now + 100)}});
    banners.at(1).as_object()["endTs"] = now + 200;
    Server().Options().remoteConfig["HomeStatusBarConfigs"] = banners;
    Server().Restart();
    SignInWithGoogle("Alex");
    StatusBar& banner = StatusBar::Get();
    EXPECT_EQ(HomeTab::Get().nameText(), "Alex");
    EXPECT_EQ(banner.title(), "Hi Alex");
    WaitUntil([&] { return banner.subtitle() == Utils::GetReadableTimeSpan(80); });
    banner.Button();
    EXPECT_EQ(PopupSwitch::GetOpenedName(), "OptionsPopup");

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
    EXPECT_FALSE(InfoPopup::Get().IsActive());
    SignInWithGoogle();
    Restart();
    EXPECT_TRUE(InfoPopup::Get().body().contains("google.com"));

    EditUser([](UserNode::Data& data) { data.identities << "facebook.com"; });
    Restart();
    EXPECT_FALSE(InfoPopup::Get().IsActive());
}

TEST_F(HomeTabTest, ANoticeThatIsNotSkippableHoldsTheApp) {
    serverOptions.remoteConfig["InitialInfo"] =
        Json(R"({"active": true, "title": "HOME", "body": "Update!", "buttonAction": {"type": "rateApp"}})");
    SignIn();
    InitialInfoPopup& notice = InitialInfoPopup::Get();
    EXPECT_EQ(notice.title() + notice.body(), "HomeUpdate!");
    notice.Button();
    PressBack();
    EXPECT_TRUE(notice.IsOpened());
    EXPECT_THAT(device.openedUrls, testing::SizeIs(1));

    InitialInfoPopup::Setup({.active = true, .skippable = true});
    notice.Button();
    InitialInfoPopup::Setup({.active = false});
    EXPECT_FALSE(notice.IsOpened());
}
