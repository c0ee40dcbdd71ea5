/*
 * Drives the app from its launch to the main scene against a server that the tests stop and
 * restart at chosen moments. LogSpy ties these moments to the sign-in chain: it runs a callback
 * when a given line is logged, so that an outage begins between two steps. Server options and
 * hooks are set before the launch or login that meets them, and the tests then wait for a popup or
 * for the main scene. Further tests cover what a start finds stored, what signing out must drop,
 * and the messages that hold the app back.
 */
#include "core/backend/Database.h"
#include "core/util/Scenes.h"
#include "platform/device/LocalSettings.h"
#include "shell/device/WebBrowser.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoPopup.h"
#include "tests/app/core/LogSpy.h"
#include "tests/app/support/AppTest.h"

namespace {

class StartupTest : public AppTest {
protected:
    /// Leaves the app on the sign-in screen with neither config, and the server running again.
    void LaunchWithoutConfigs() {
        // The stop comes before the launch, so that the app asks for its configs in vain. They are
        // then left for the sign-in chain to fetch, where an outage can hit them.
        Server().Stop();
        Launch();
        Utils::SetTutorialCompleted();
        Advance(0.1);
        Server().Restart();
    }

    // Compares the translated body too, since the same popup also carries other messages.
    static bool IsShowing(TTag body) {
        return InfoPopup::Get().isVisible() && InfoPopup::Get().body() == Translator::Translate(body);
    }
    static bool IsFailureUp() { return IsShowing(TTag::AUTO_LOGIN_FAILED); }
    static bool IsConnectionErrorUp() { return ConnectionErrorPopup::Get().isVisible(); }

    LogSpy log;
};

struct Outage {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* beginsAt;  // a line of the log
    // Tells which popup reports the failure: ConnectionErrorPopup if true, else InfoPopup with
    // AUTO_LOGIN_FAILED.
    bool isConnectionError;
};

class StartupOutageTest : public StartupTest, public testing::WithParamInterface<Outage> {};

// An entry is named for the step that fails, and begins at the answer before it: Data stops the
// server at "Got Users/ID/userManaged", so the read of the data is what goes unanswered.
INSTANTIATE_TEST_SUITE_P(Steps, StartupOutageTest,
                         testing::Values(Outage{"UserManaged", "Got signedIn callback", false},
                                         Outage{"Data", "Got Users/ID/userManaged", false},
                                         Outage{"RemoteConfig", "Got Users/ID/data", true},
                                         Outage{"ServerConfig", "Got rc", true}),
                         [](const auto& info) { return info.param.name; });

// GoogleTest finds this through the namespace of Outage, and would print the raw bytes of the
// struct without it.
void PrintTo(const Outage& outage, std::ostream* out) {
    *out << outage.name;
}

// Makes three attempts: the first fails, the second, begun by hiding the popup, fails too, and the
// third, begun by its button, succeeds because the server is back.
TEST_P(StartupOutageTest, OffersARetryUntilTheServerIsBack) {
    const bool isConnectionError = GetParam().isConnectionError;
    const auto isPopupUp = isConnectionError ? &IsConnectionErrorUp : &IsFailureUp;
    LaunchWithoutConfigs();
    // Set before the login, or the line could pass before the hook is there.
    log.When(GetParam().beginsAt, [&] { Server().Stop(); });
    SessionManager::LoginAnonymous();
    WaitUntil(isPopupUp, 9);
    EXPECT_FALSE(InfiniteLoading::IsVisible());

    // Leaving the popup tries again too.
    isConnectionError ? ConnectionErrorPopup::Get().Hide(true) : InfoPopup::Get().Hide(true);
    WaitUntil(isPopupUp, 9);

    Server().Restart();
    isConnectionError ? ConnectionErrorPopup::Get().RetryButton() : InfoPopup::Get().GoButton1();
    WaitForMainScene();
    // As long as a failure was given to show itself, so a timer left over from either failed
    // attempt would go off within it.
    Advance(9);
    EXPECT_FALSE(isPopupUp()) << "an earlier attempt's time-out is still running";
    // Three attempts still make one session.
    EXPECT_EQ(SessionManager::GetUserManaged()->sessionCount, 1);
}

TEST_F(StartupTest, GoesOnWhenItsRetryPopupWasCrowdedOut) {
    LaunchWithoutConfigs();
    log.When("Got Users/ID/data", [&] { Server().Stop(); });
    // Occupies the popup before the chain needs it, so the chain cannot put up its own with its
    // own retry.
    ConnectionErrorPopup::Show({});
    SessionManager::LoginAnonymous();
    // The popup is up from the start and tells nothing here, so the log has to show that the fetch
    // has failed.
    WaitUntil([&] { return log.Count("Fetch status: faulted") == 2; });

    Server().Restart();
    ConnectionErrorPopup::Get().RetryButton();
    WaitForMainScene();
}

TEST_F(StartupTest, TheNextStartSignsInByItselfFromAFileOnlyItsOwnerReads) {
    SignIn();
    const std::string uid = Uid();
    // Saved with the user's record, this comes back as a volume of 0 after the next launch, which
    // shows that the record was read and applied.
    SessionManager::GetUserManaged()->sound = false;
    SessionManager::SaveUserNode();
    Advance(0.1);
    // A file with mode 0600 gives 0 under this mask, while 0644 leaves the two read bits and
    // fails.
    constexpr auto kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // Comes first because a missing file has no permission bits either, and would pass the next
    // check.
    ASSERT_TRUE(QFile::exists(DataPath("session.json")));
    EXPECT_FALSE(QFile::permissions(DataPath("session.json")) & kOthers);

    // No login is called from here on, so the stored session has to do it. The same ID then rules
    // out a fresh anonymous user, and the count of 2 is SignIn's session plus this one.
    Launch();
    WaitForMainScene();
    EXPECT_EQ(Uid(), uid);
    EXPECT_EQ(World().OperatorRead("Users/" + uid + "/userManaged/sessionCount"), 2);
    EXPECT_EQ(audio.volume, 0);
}

TEST_F(StartupTest, AReturningUserIsRestoredOnceTheServerIsBack) {
    SignIn();
    const std::string uid = Uid();
    Server().Stop();
    Launch();
    WaitUntil(IsFailureUp, 9);
    InfoPopup::Get().GoButton1();
    WaitUntil(IsFailureUp, 9);

    // No button is pressed after this: the app has to notice the server by itself and take its
    // popup down.
    Server().Restart();
    WaitForMainScene();
    EXPECT_EQ(Uid(), uid);
    EXPECT_FALSE(IsFailureUp());
}

TEST_F(StartupTest, ASignInThatTheServerHasForgottenCanBeGivenUp) {
    SignIn();
    Quit();
    // The device keeps its session file while the server loses the tokens, so a retry could not
    // succeed and the second button is the way out.
    Server().Write([](server::Transaction& tx) { tx.Remove("System/Tokens"); });
    Launch();
    WaitUntil(IsFailureUp, 9);
    InfoPopup::Get().GoButton2();
    WaitUntil([] { return !InfiniteLoading::IsVisible(); }, 1);

    // Giving up has to last: a start that still tried the old session would show its failure
    // within the 9 seconds.
    Launch();
    Advance(9);
    EXPECT_FALSE(InfiniteLoading::IsVisible() || IsFailureUp());
    EXPECT_EQ(Uid(), "");
}

TEST_F(StartupTest, SigningOutDropsAllOfTheUserWhateverTheChainWasDoing) {
    const auto expectSignedOut = [&] {
        // Lets late answers of an interrupted chain arrive before the checks, as they could bring
        // the user back.
        Advance(9);
        EXPECT_FALSE(Utils::IsMainSceneActive() || InfiniteLoading::IsVisible() || IsFailureUp());
        EXPECT_EQ(SessionManager::GetUserNode(), nullptr);
        EXPECT_TRUE(Database::GetSubscribedPaths().isEmpty());
        EXPECT_EQ(LocalSettings::GetInt(SessionManager::PREFS_LOGIN_TAG), 0);
        EXPECT_FALSE(QFile::exists(DataPath("session.json")));
    };
    SignIn();
    SessionManager::LogOut();
    expectSignedOut();

    for (const char* step : {"Got Users/ID/userManaged", "Got cfg"}) {
        SCOPED_TRACE(step);
        // The log still holds lines from earlier sign-ins, so the wait is for one more than
        // before, not for the first.
        const auto before = log.Count(step);
        SessionManager::LoginAnonymous();
        WaitUntil([&] { return log.Count(step) > before; });
        SessionManager::LogOut();
        expectSignedOut();
    }
}

TEST_F(StartupTest, MaintenanceHoldsTheApp) {
    serverOptions.serverConfig = {{"MaintenanceMode", 1}};
    Launch();
    SessionManager::LoginAnonymous();
    Advance(5);
    EXPECT_EQ(PopupSwitch::GetOpenedName(), "MaintenancePopup");
    EXPECT_FALSE(Utils::IsMainSceneActive() || InfiniteLoading::IsVisible());
}

TEST_F(StartupTest, AnUpdateThatMayBeSkippedIsOnlyOffered) {
    serverOptions.remoteConfig = {{"NewestVersion", {{"version", "99.0"}, {"allowSkip", true}}}};
    SignIn();
    EXPECT_TRUE(IsShowing(TTag::NEW_VERSION_BODY));
    InfoPopup::Get().GoButton2();
    EXPECT_FALSE(InfoPopup::Get().isVisible());
}

TEST_F(StartupTest, AForcedUpdateHoldsTheAppEvenRightAfterAnotherMessage) {
    serverOptions.remoteConfig = {{"NewestVersion", {{"version", "99.0"}}}};
    Launch();
    // Puts the same popup in use, so the update's message has to survive the hiding of this one.
    InfoPopup::Show({.body = "Signing in hides this, which takes a moment."});
    SessionManager::LoginAnonymous();
    WaitUntil([] { return IsShowing(TTag::NEW_VERSION_BODY); }, 2);
    // Opens one address, and the message must stay up, since without allowSkip there is no way
    // past it.
    InfoPopup::Get().GoButton1();
    Advance(3);
    EXPECT_TRUE(IsShowing(TTag::NEW_VERSION_BODY));
    EXPECT_EQ(device.openedUrls.size(), 1);
    EXPECT_FALSE(Utils::IsMainSceneActive() || InfiniteLoading::IsVisible());
}

TEST_F(StartupTest, RepeatedConfigFailuresOpenTheHelpPage) {
    serverOptions.remoteConfig = {
        {"ConnectionProblemsConfig", {{"active", true}, {"faultedCount", 2}, {"url", "https://help.example/{uid}"}}}};
    LaunchWithoutConfigs();
    // The remote config has arrived by then and brings the limit and the address of the help page.
    // What fails is the server config after it: once with the popup alone, and a second time,
    // reaching faultedCount, with the page.
    log.When("Got rc", [&] { Server().Stop(); });
    SessionManager::LoginAnonymous();
    WaitUntil(IsConnectionErrorUp);
    EXPECT_FALSE(InAppBrowser::Get().IsOpened());

    ConnectionErrorPopup::Get().RetryButton();
    WaitUntil(IsConnectionErrorUp);
    EXPECT_EQ(Find<WebBrowser>().url(), "https://help.example/" + SessionManager::GetUserID());
}

TEST_F(StartupTest, OnlyAnUnbrokenSpellOfflineInTheMainSceneIsReported) {
    Launch();
    device.online = false;
    // Longer than the 5.5 seconds that suffice below, but before the sign-in, so it must not
    // count.
    Advance(6);
    device.online = true;
    SignIn();
    // Two spells of 4 seconds make 8 in all, which would be reported if the short return between
    // them did not start the count again.
    for (int spell = 0; spell < 2; ++spell) {
        device.online = false;
        Advance(4);
        device.online = true;
        Advance(0.1);
    }
    EXPECT_FALSE(IsConnectionErrorUp());
    device.online = false;
    WaitUntil(IsConnectionErrorUp, 5.5);
}

}  // namespace
