/*
 * Checks how offerwalls are opened, credited, refused and listed as tiles, with sandbox walls
 * standing in for the providers. A test sets config, device or wall faults first, then signs in,
 * opens a wall by name and reads the toast, the wall's placement and the logged events. Toasts
 * outlive the step that raised them, so loops advance a few seconds before the next provider is
 * tried.
 */
#include "earning/ads/ATTPopup.h"
#include "platform/device/InAppBrowser.h"
#include "sandbox/ads/SandboxTracking.h"
#include "shell/device/WebBrowser.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/Blockers.h"
#include "tests/app/earning/EarningTest.h"

using testing::ElementsAre;

namespace {

class OfferwallsTest : public EarningTest {
protected:
    // Opens the tab and refreshes the grid before reading it, so each call reflects the present
    // config and wall state, in display order.
    static QStringList Tiles() {
        TabSwitch::StaticOpen("TasksTab");
        Tasks::RefreshProvidersGrid();
        QStringList names;
        for (const ShownTile& tile : Tasks::Get().tiles()->Rows()) names << tile.logic->Name();
        return names;
    }
    static QString NotReady() { return Translator::Translate(TTag::OFFERWALL_NOT_READY); }
};

TEST_F(OfferwallsTest, EachWallCreditsTheSignedInUserWhileTheAppStandsStill) {
    SetRemote("OverrideOfferwallCredentials", R"({"FYBER_PLACEMENT_ANDROID": "overridden"})");
    SignIn();
    EXPECT_FALSE(SessionManager::GetUserManaged()->advertisingId.isEmpty());
    // The id as typed by config or caller, the provider it must resolve to, and the placement
    // expected. Case, spaces and hyphens in the id do not matter: "Tap-Joy" finds TapJoy.
    const std::tuple<const char*, const char*, const char*> walls[] = {
        {"IRONSOURCE", "ironSource", "sandbox-wall-android"},
        {"fyber", "Fyber", "overridden"},
        {"Fyber", "Fyber", "overridden"},
        {"Tap-Joy", "TapJoy", "sandbox-wall-android"},
        {"ayeT Studios", "ayeT-Studios", "sandbox-slot-android"},
        {"Pollfish", "Pollfish", "Surveys"},
    };
    for (const auto& [id, provider, placement] : walls) {
        OpenWall(id);
        ASSERT_EQ(ShownWall(), provider);
        EXPECT_EQ(Wall().placement(), placement);
        // App time must not move while a wall covers the app, even though Advance is called after
        // each tap.
        const double pausedAt = Time::Now();
        for (int tap = 0; tap < 2; ++tap) {
            Wall().TaskButton(0);
            Advance(1);
        }
        EXPECT_EQ(Time::Now(), pausedAt);
        PressBack();
        Advance(1.5);
        EXPECT_EQ(ServerData().lastTasks.back().second.prov, provider);
        EXPECT_EQ(Toast(), "") << "A reward is pending";
    }
    // Six visits with two taps each leave five entries, one for each distinct provider in the
    // table and not one per tap.
    EXPECT_EQ(ServerData().lastTasks.size(), 5u);
    EXPECT_EQ(Events("offerwallOpenedAyetStudios").size(), 1u);
}

TEST_F(OfferwallsTest, ComingBackWithoutARewardIsExplained) {
    SignIn();
    for (const char* provider : {"Fyber", "OfferToro"}) {
        OpenWall(provider);
        Advance(6);
        EXPECT_EQ(Toast(), "");
        // Both are closed because the providers differ in where they open: Fyber as a sandbox
        // wall, OfferToro as a web page.
        Wall().Close();
        InAppBrowser::Get().Close();
        Advance(1.2);
        EXPECT_EQ(Toast(), Translator::Translate(TTag::OFFER_WALL_CLOSE_INFO)) << provider;
        Advance(5);
    }
    // The web wall gets the user through its address, which must end with the user's id.
    EXPECT_TRUE(Find<WebBrowser>().url().endsWith("uid=" + SessionManager::GetUserID()));
}

TEST_F(OfferwallsTest, AWallThatCannotBeShownSaysSo) {
    // Launched ahead of the sign-in so that the accounts already carry their faults when the walls
    // are set up for the user.
    Launch();
    Wall().Account("Fyber").faults.noFill = true;
    Wall().Account("ironSource").faults.fails = true;
    SignIn();
    for (const char* provider : {"Fyber", "ironSource", "AdGem"}) {
        OpenWall(provider);
        EXPECT_EQ(Toast(), NotReady()) << provider;
        EXPECT_EQ(ShownWall(), "");
        Advance(4);
    }
    // The opening is logged even when no wall comes up. The provider field and the event name
    // spell AdGem differently, and both spellings are checked.
    EXPECT_EQ(Field<QString>(Events("offerwallOpened").back(), "provider"), "Adgem");
    EXPECT_EQ(Field<QString>(Events("offerwallOpenedAdGem").at(0), "source"), "Test");
    OpenWall("Video");
    EXPECT_EQ(Toast(), Translator::Translate(TTag::OPTION_NOT_AVAILABLE));
}

TEST_F(OfferwallsTest, ASlowWallGivesUpTheSpinnerButStillOpensOnce) {
    SignIn();
    Wall().Account("TapJoy").faults.delay = 10;
    // The wall needs 10 seconds but the spinner is gone after 6.5, so the user can ask again while
    // the first request is still pending.
    for (int attempt = 0; attempt < 2; ++attempt) {
        OpenWall("TapJoy");
        EXPECT_TRUE(InfiniteLoading::IsVisible());
        Advance(6);
        EXPECT_FALSE(InfiniteLoading::IsVisible());
        EXPECT_EQ(Toast(), NotReady());
    }
    WaitUntil([] { return ShownWall() == "TapJoy"; });
    Wall().Close();
    // Longer than the wall's delay, so a second wall owed to the second attempt would have shown
    // up by now.
    Advance(12);
    EXPECT_EQ(ShownWall(), "");
}

TEST_F(OfferwallsTest, TheMediationsWallStaysWithTheFirstUserOfTheRun) {
    SignIn();
    EXPECT_TRUE(Tiles().contains("IronSource"));
    SessionManager::LogOut();
    SignInWithGoogle();
    // Both sign-ins happen in one run. The ironSource wall stays bound to the first user, so it is
    // hidden and refused, while the other providers take over the new user's id.
    EXPECT_FALSE(Tiles().contains("IronSource"));
    OpenWall("ironSource");
    EXPECT_EQ(Toast(), NotReady());
    for (const char* provider : {"Fyber", "TapJoy", "ayeT-Studios", "Pollfish", "Adjoe"}) {
        EXPECT_EQ(Wall().Account(provider).userId, SessionManager::GetUserID()) << provider;
    }
}

TEST_F(OfferwallsTest, IosAsksForTrackingAndOpensTheWallEitherWay) {
    platform = Platform::IOS;
    device.language = "Japanese";
    SignIn();
    EXPECT_EQ(Wall().Account("Adjoe").userId, "");
    OpenWall("ayeT-Studios");
    // Asked for while the tracking popup is up, this second wall is ignored: after Hide the
    // placement is still that of ayeT-Studios.
    OpenWall("Fyber");
    // There is no Japanese picture, so the English one is used.
    EXPECT_EQ(ATTPopup::Get().image(), "ATT/English");
    ATTPopup::Get().Hide();
    Advance(1);
    EXPECT_EQ(Wall().placement(), "sandbox-slot-ios-untracked");
    Wall().Close();

    OpenWall("ayeT-Studios");
    ATTPopup::ChangeSettings();
    Find<SandboxTracking>().Answer(true);
    Advance(1);
    EXPECT_EQ(Wall().placement(), "sandbox-slot-ios");
    Wall().Close();
    Advance(2);
    // A visit of about a second ends without the notice that a six-second one gets.
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(Events("attUnityPopupShow").size(), 2u);
}

TEST_F(OfferwallsTest, RemoteConfigPicksAndOrdersTheTiles) {
    SetRemote("EnabledTaskProviders", R"([{"provider": "Pollfish", "badge": {"color": "#112233", "text": "FREE"}},
        {"provider": "[mainOfferwall]"}, {"provider": "Nobody"}, {"provider": "ayet studios"}, {"provider": "TapJoy"},
        {"provider": "Desktop"}, {"provider": "Video"}])");
    SetRemote("RewardedAdConfigs", R"({"ExtraCoins": {"dayCapping": 0}})");
    SetRemote("DiscordActive", "false");
    serverOptions.serverConfig["DesktopAvailable"] = false;
    // This date matches all three keys of MainOfferwallByTime, being a Friday in March. The exact
    // date wins, so [mainOfferwall] becomes TapJoy. Noon local time keeps the day clear of
    // midnight.
    const QDateTime friday({2031, 3, 14}, {12, 0}, Qt::LocalTime);
    SetRemote("MainOfferwallByTime", R"({"2031-03-14": "TapJoy", "Friday": "AdGem", "March": "Fyber"})");
    Server().SetTime(int(friday.toSecsSinceEpoch()));
    SignIn();
    EXPECT_TRUE(Tasks::IsOfferwallAvailable("Fyber"));
    // The later TapJoy entry is dropped as a duplicate of the main offerwall, and the unknown
    // Nobody is skipped. Fyber counts as available until the grid has been built from this list.
    EXPECT_THAT(Tiles(), ElementsAre("Pollfish", "TapJoy", "ayeT-Studios"));
    EXPECT_FALSE(Tasks::IsOfferwallAvailable("Fyber"));
    // Held across the next refresh, so the tile's logic object has to survive being moved to the
    // end.
    const ProviderTile& surveys = *Tasks::Get().tiles()->At(0)->logic;
    EXPECT_EQ(surveys.badgeText(), Translator::Translate(TTag::FREE));

    Wall().Account("Pollfish").faults.noFill = true;
    EXPECT_THAT(Tiles(), ElementsAre("TapJoy", "ayeT-Studios", "Pollfish"));
    EXPECT_EQ(surveys.badgeText(), Translator::Translate(TTag::NO_SURVEYS));
    EXPECT_EQ(surveys.opacity(), 0.5f);
}

TEST_F(OfferwallsTest, AVpnBarsOnlyTheTilesThatAreConfiguredWithoutIt) {
    SetRemote("EnabledTaskProviders", R"([{"provider": "Fyber"}, {"provider": "TapJoy", "allowVPN": true}])");
    device.vpn = true;
    SignIn();
    OpenWall("Fyber");
    EXPECT_EQ(Toast(), Translator::Translate(TTag::VPN_IN_USE));
    EXPECT_TRUE(Events("offerwallOpened").empty());
    // TapJoy opens through allowVPN, and Pollfish because it has no entry in the list at all.
    for (const char* provider : {"TapJoy", "Pollfish"}) {
        OpenWall(provider);
        EXPECT_EQ(ShownWall(), provider);
        Wall().Close();
    }
}

}  // namespace
