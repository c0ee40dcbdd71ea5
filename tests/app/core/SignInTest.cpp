/*
 * Takes the app through signing in, linking a guest to a provider, signing out and renewing
 * tokens, against a test server and a sandbox that stands in for the providers. Use starts a login
 * and picks an identity in the sandbox. Stored reads the profile back from the server, so the
 * tests check what was saved and not what the app holds in memory. Several tests move the server's
 * clock or remove its tokens to end a session from outside.
 */
#include "core/backend/Database.h"
#include "core/text/Names.h"
#include "core/util/Scenes.h"
#include "platform/backend/Auth.h"
#include "sandbox/signin/SandboxSignIn.h"
#include "shell/device/WebBrowser.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/InfoPopup.h"
#include "tests/app/core/LogSpy.h"
#include "tests/app/support/AppTest.h"

namespace {

using namespace std::chrono_literals;

class SignInTest : public AppTest {
protected:
    // The login opens the sandbox's choice, so it has to run before Choose. The half second after
    // it lets the answer come in.
    void Use(void (*login)(), const QString& name) {
        login();
        SandboxSignIn::Get().Choose(name);
        Advance(0.5);
    }

    UserNode::UserManaged Stored() {
        // A save takes a moment to reach the server; reading at once could return the old profile.
        Advance(0.1);
        return FromJson<UserNode::UserManaged>(World().OperatorRead("Users/" + Uid() + "/userManaged"));
    }
};

TEST_F(SignInTest, AGuestWhoLinksAProviderKeepsTheAccountAcrossStarts) {
    SignIn();
    const std::string uid = Uid();
    EXPECT_EQ(Stored().displayName, "Guest");
    EXPECT_EQ(Stored().photoURL, "resources://avatar");

    Use(SessionManager::LoginGoogle, "Mia Novak");
    EXPECT_EQ(Toast(), Translator::Translate(TTag::ACCOUNT_LINKED));
    EXPECT_EQ(Stored().displayName, "Mia Novak");
    EXPECT_EQ(Stored().email, "mia.novak@example.com");
    EXPECT_EQ(Events("guestLinked").at(0).at("method"), "GOOGLE");

    Launch();
    WaitForMainScene();
    // Linking adds the provider to the guest's account, so the uid stays the same even after a new
    // start.
    EXPECT_EQ(Uid(), uid);
    EXPECT_FALSE(SessionManager::IsGuest());

    SessionManager::LogOut();
    WaitUntil([] { return !Utils::IsMainSceneActive(); });
    Advance(1);
    // Starts as true so that a transaction that never ran fails the test. The transaction changes
    // nothing and is used just to look.
    bool tokensLeft = true;
    Server().Write([&](server::Transaction& tx) { tokensLeft = tx.Exists(server::Path("System/Tokens") / uid); });
    EXPECT_FALSE(tokensLeft) << "the guest's tokens from before the link end with the sign-out";
}

TEST_F(SignInTest, ACredentialInUseOffersTheWayToItsAccount) {
    // The account must exist before the guest tries to link, or the link would simply succeed.
    const std::string owner = World().SignIn("mia.novak").uid;
    SignIn();
    Use(SessionManager::LoginGoogle, "Mia Novak");
    EXPECT_EQ(InfoPopup::Get().body(), Translator::Translate(TTag::ACCOUNT_ALREADY_IN_USE));
    // The refused link leaves the guest signed in with the data loaded. The session ends when the
    // user presses the button, not before.
    EXPECT_TRUE(SessionManager::IsGuest() && SessionManager::GetData() && !InfiniteLoading::IsVisible());

    InfoPopup::Get().GoButton1();
    WaitUntil([] { return !Utils::IsMainSceneActive(); });
    SignInWithGoogle("Mia Novak");
    EXPECT_EQ(Uid(), owner);
}

TEST_F(SignInTest, EveryFailureEndsInTheToastWithoutTheSpinner) {
    // The case that stops the server must stay last, since nothing starts it again.
    const std::function<void()> failures[] = {
        [&] { SessionManager::LoginFB(), PressBack(); },
        [&] { SessionManager::LoginApple(); },  // not on Android
        [&] {
            // Skips the provider's screen and hands over a token that the server will refuse.
            SessionManager::LinkToFirebase({"google.com", "forged"});
        },
        [&] { Server().Stop(), SessionManager::LoginAnonymous(); },
    };
    Launch();
    Utils::SetTutorialCompleted();
    Launch();
    for (const auto& fail : failures) {
        SCOPED_TRACE(&fail - failures);
        fail();
        Advance(0.5);
        EXPECT_EQ(Toast(), Translator::Translate(TTag::AUTHENTICATION_ERROR));
        EXPECT_FALSE(InfiniteLoading::IsVisible());
        EXPECT_EQ(Uid(), "");
        // Each case has to start without a toast, or the text left by the one before would satisfy
        // its check.
        WaitUntil([] { return Toast().isEmpty(); });
    }
}

TEST_F(SignInTest, TheProfileComesFromTheGameAccountElseTheProvider) {
    platform = Platform::IOS;
    Launch();
    Use(SessionManager::LoginApple, "Ada Lovelace");
    WaitForMainScene();
    EXPECT_EQ(Stored().displayName, "Ada Lovelace");
    EXPECT_EQ(Stored().photoURL, "resources://avatarApple");

    SessionManager::LogOut();
    Advance(0.5);
    Use(SessionManager::LoginFB, "Mia Novak");
    WaitForMainScene();
    // Facebook's name is cut to the first word, whereas Google's and Apple's are taken whole.
    EXPECT_EQ(Stored().displayName, "Mia");
    EXPECT_TRUE(Stored().photoURL.endsWith("/mia.novak/picture?height=256&width=256"));

    SessionManager::GetUserManaged()->photoURL = "resources://steam";
    SessionManager::GetUserManaged()->displayName = "sniper";
    // Saving also files the photo under steamPhotoURL.
    SessionManager::SaveUserNode();
    EXPECT_EQ(Stored().steamPhotoURL, "resources://steam");
    EXPECT_EQ(Stored().displayName, "sniper");

    options.variant = AppVariant::Roblox;
    Launch();
    WaitForMainScene();
    // In this variant the name "sniper" gives way to the one from the provider.
    EXPECT_EQ(Stored().displayName, "Mia");
    EXPECT_EQ(Stored().packageID, "com.nolvatech.quellar");
}

TEST_F(SignInTest, AFacebookNameThatStartsWithABlankIsTakenWhole) {
    // The first word of " Mia Novak", cut at the first blank, would be empty, so the whole name is
    // used and then filtered like others. The sandbox mints a token because the name has to be
    // exactly this.
    const json::object minted =
        World()
            .Post("/sandbox/identity", {{"provider", "facebook.com"}, {"subject", "mia"}, {"name", " Mia Novak"}})
            .Ok()
            .Object();
    Launch();
    SessionManager::LinkToFirebase({"facebook.com", Field<QString>(minted, "token")});
    WaitForMainScene();
    EXPECT_EQ(Stored().displayName, Utils::FilterDisplayName(" Mia Novak"));
}

TEST_F(SignInTest, TheSteamTestGivesTheBrowsersHandlerBack) {
    Launch();
    auto& browser = Find<WebBrowser>();
    QStringList ordinary;
    // Stands for the handler that the browser has in ordinary use. It must receive just the
    // messages posted once a Steam login is over.
    browser.SetMessageHandler({&browser, [&](const QString& message) { ordinary << message; }});
    const auto postFromAnotherPage = [&](const QString& message) {
        browser.Open("https://help.example");
        browser.PostMessage(message);
    };

    SessionManager::LoginSteam();
    browser.PostMessage("hello");
    EXPECT_EQ(Toast(), "hello");
    EXPECT_FALSE(browser.IsOpened());
    postFromAnotherPage("after an answer");

    // The second login starts while the first still holds the handler. If it remembered that one
    // as the handler to give back, "after leaving" would never reach the ordinary one.
    SessionManager::LoginSteam();
    SessionManager::LoginSteam();
    PressBack();
    postFromAnotherPage("after leaving");
    EXPECT_EQ(ordinary, (QStringList{"after an answer", "after leaving"}));
}

TEST_F(SignInTest, TheTokenIsRenewedInTimeAndWhenItIsRefused) {
    SignIn();
    const LogSpy log;
    // Fourteen rounds of five minutes make 70 minutes, during which the live connection must not
    // drop once.
    for (int minutes = 0; minutes < 70; minutes += 5) {
        Skip(5min);
        Advance(21);  // past the next ping
    }
    GiveCoins(10);
    EXPECT_EQ(log.Count("[Live] Disconnected"), 0);

    // The device slept through the token's end.
    Server().Advance(2h);
    // The token the app holds has expired by now. The refusal has to lead to a renewal and a
    // second try within the same request, since the callback must report success.
    bool read = false;
    Database::GetOnce("RobuxShopConfig", {&GetApp(), [&](bool success, const json::value&) { read = success; }});
    WaitUntil([&] { return read; }, 1);
    GiveCoins(10);
}

TEST_F(SignInTest, ARefusedRenewalSignsOutTheSessionThatALostLinkPutInItsPlace) {
    SignIn();
    const std::string uid = Uid();
    std::string token;
    // The callback runs within the call while the token is still fresh, which the next line relies
    // on.
    Auth::Get().GetIdToken({&GetApp(), [&](const QString& idToken, const QString&) { token = idToken.toStdString(); }});
    ASSERT_FALSE(token.empty());
    // The link went through, but its answer never came back: the app holds the refresh token that it replaced.
    World().Post("/v1/auth/link", World().Credential("mia.novak"), server::Bearer(token)).Ok();

    Server().Advance(2h);
    // Any request will do: with the ID token expired, it forces a renewal with the refresh token
    // that the link replaced.
    Database::GetOnce("RobuxShopConfig", {&GetApp(), [](bool, const json::value&) {}});
    WaitUntil([] { return !Utils::IsMainSceneActive() && !SessionManager::GetUserNode(); });
    Advance(1);
    // The app never knew of the token that the link created, so the server has to remove it along
    // with the others of this uid.
    bool tokensLeft = true;
    Server().Write([&](server::Transaction& tx) { tokensLeft = tx.Exists(server::Path("System/Tokens") / uid); });
    EXPECT_FALSE(tokensLeft) << "the session that the link made ends with the one that the app held";
}

TEST_F(SignInTest, ASessionThatTheServerEndsLeadsToTheSignInScreen) {
    SignIn();
    // Removes the tokens of all users at once. The test makes no request afterwards, so the app
    // has to notice the end of its session by itself.
    Server().Write([](server::Transaction& tx) { tx.Remove("System/Tokens"); });
    WaitUntil([] { return !Utils::IsMainSceneActive() && !SessionManager::GetUserNode(); });
}

}  // namespace
