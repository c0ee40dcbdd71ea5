/*
 * Checks the profile popup, the settings and the removal of an account. Input goes through the
 * same setters and end-of-edit handlers that the fields use, and results are read from the view,
 * from the signed-in user's record and from the server, since a correct display alone does not
 * prove that a value was saved. Trade links and nicknames are looked up with a service first, and
 * a failed lookup starts a cooldown that later entries run into. Tests of that cooldown therefore
 * depend on the exact time they let pass.
 */
#include <QFile>

#include "core/text/Translator.h"
#include "core/util/Scenes.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/profile/OptionsPopup.h"
#include "shell/profile/RemoveAccountPopup.h"
#include "shell/profile/SettingsPopup.h"
#include "store/payouts/ItemFrame.h"
#include "tests/app/support/AppTest.h"
#include "tests/app/support/DemoPrizes.h"

namespace {

using namespace std::chrono_literals;

class ProfileTest : public AppTest {
protected:
    static OptionsPopup& Profile() { return OptionsPopup::Get(); }
    static const UserNode::UserManaged& User() { return *SessionManager::GetUserManaged(); }

    void OpenProfile() {
        PopupSwitch::StaticOpen("OptionsPopup");
        Advance(1);
    }
    // Ending the edit starts the lookup, and the half second lets its answer arrive. That time
    // counts towards a running cooldown.
    void EnterLink(const QString& text) {
        Profile().SetTradeUrlInput(text);
        Profile().OnTradeUrlEndEdit();
        Advance(0.5);
    }
    void EnterName(const QString& text) {
        Profile().SetRobloxNicknameInput(text);
        Profile().OnRobloxNicknameEndEdit();
        Advance(0.5);
    }
    /// Makes "/sandbox/files/" and the name answer `body`.
    void Serve(const char* name, const char* body) {
        QFile file(m_Answers.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(body) > 0);
        // Takes effect when the server is set up, so Serve has to be called before the first
        // sign-in. Several calls each replace the function with an equal one, and their files
        // gather in the same folder.
        serverOptions.configure = [this](server::Settings& settings) {
            namespace fs = std::filesystem;
            // An entry must not exist where the link is made, or creating it throws.
            fs::remove(settings.contentDir / "files");
            fs::create_directory_symlink(m_Answers.path().toStdString(), settings.contentDir / "files");
        };
    }

private:
    // Lives as long as the fixture, because the server's files folder is only a link to it.
    QTemporaryDir m_Answers;
};

TEST_F(ProfileTest, ListsThisEditionsPrizesNewestFirstAndFollowsTheRecord) {
    SignIn();
    // The second prize belongs to the other edition, so it must be absent from the list below.
    for (const Item& prize : {DemoSkin("Old"), DemoRobux(), DemoSkin("New")}) GivePrize(Server(), Uid(), prize);
    OpenProfile();
    EXPECT_EQ(Profile().nameText(), "Guest");
    EXPECT_EQ(Profile().providerText(), "-");

    GivePrize(Server(), Uid(), DemoSkin("Newest"));
    Advance(0.1);
    QStringList names;
    for (Component* cell : Profile().inventory()->Items()) {
        const auto* tile = qobject_cast<ItemFrame*>(cell);
        names << (tile ? tile->itemName() : "_");
    }
    // A cell that is no ItemFrame counts as "_", so three prizes are followed by three fillers.
    EXPECT_EQ(names.join(' '), "Newest New Old _ _ _");

    SignInWithGoogle("Sam Lee");
    EXPECT_FALSE(Profile().anonymousUser());
    EXPECT_EQ(Profile().providerText(), "Connected with GOOGLE");
}

TEST_F(ProfileTest, ATradeLinkIsCleanedLookedUpAndSaved) {
    SignInWithGoogle();
    OpenProfile();
    // The first has no partner and the second a partner of zero. In the third, %252B decodes to
    // %2B and then to +, so the number is not made of digits alone.
    for (const char* wrong :
         {"hello", "https://a.example/?partner=0&token=x", "https://a.example/?partner=7%252B&token=x"}) {
        EnterLink(wrong);
        EXPECT_EQ(Toast(), Translator::Translate(TTag::WRONG_URL)) << wrong;
        EXPECT_EQ(Profile().tradeUrlInput(), "");
        // Lets the toast go, so the next round cannot read the old one. A badly formed link starts
        // no cooldown, as the valid entry after the loop shows.
        Advance(4);
    }

    // Once decoded, the link has an extra parameter and its token before its partner. What is
    // saved is the standard form, whatever the host, path and order were.
    EnterLink("https://a.example/x%3Fa=1%26token=Sandbox1%26partner=12345679");
    EXPECT_EQ(ServerData().tradeURL, kTradeLink);
    EXPECT_FALSE(Profile().tradeUrlHint());
    const QString nick = InfoPopup::Get().title();
    InfoPopup::Get().GoButton1();
    Advance(1);
    EXPECT_EQ(Profile().nameText(), nick);
    EXPECT_EQ(World().OperatorRead("Users/" + Uid() + "/userManaged/displayName"), ToJson(nick));

    // Entering the saved link again is no change, so the event count stays at one.
    EnterLink(kTradeLink);
    EXPECT_EQ(Events("optionsTradeLinkSet").size(), 1);

    // Changes only the local copy. After a day the setup looks the name up again and puts the
    // right one back.
    SessionManager::GetUserManaged()->steamDisplayName = "Outdated";
    Skip(24h);
    OptionsPopup::Setup();
    WaitUntil([&] { return User().steamDisplayName == nick; });
}

TEST_F(ProfileTest, ARefusedLinkStartsTheCooldownAndALostOneCanBeRetried) {
    SignInWithGoogle();
    // The form is right, so the link gets as far as the lookup, and it is the refusal there that
    // starts the cooldown.
    EnterLink("https://a.example/?partner=12345679&token=not!plausible");
    EXPECT_EQ(Profile().tradeUrlInput(), "");
    Skip(44s);
    EnterLink(kTradeLink);
    // About 44.5 to 45 of 60 seconds have passed, which leaves 15 or 16. The 16 s skipped next end
    // the cooldown.
    EXPECT_THAT(Toast().toStdString(), testing::ContainsRegex("1[56]"));

    Skip(16s);
    Server().Stop();
    EnterLink(kTradeLink);  // the lookup is cached
    WaitUntil([] { return ConnectionErrorPopup::Get().isVisible(); });
    Server().Restart();
    ConnectionErrorPopup::Get().RetryButton();
    WaitUntil([&] { return ServerData().tradeURL == kTradeLink; });
}

TEST_F(ProfileTest, TheCooldownOutlastsASignInButNotTheRun) {
    SignInWithGoogle();
    EnterLink("https://a.example/?partner=12345679&token=not!plausible");
    SessionManager::LogOut();
    SignInWithGoogle();
    EnterLink(kTradeLink);
    // Hardly any time has passed, so the remaining seconds must still be in the fifties or
    // sixties, although the user signed out and in again.
    EXPECT_THAT(Toast().toStdString(), testing::ContainsRegex("[56][0-9]"));
    EXPECT_EQ(Profile().tradeUrlInput(), "");

    // A new start of the app forgets the cooldown, so the link is accepted without skipping any
    // time.
    Launch();
    WaitForMainScene();
    EnterLink(kTradeLink);
    WaitUntil([&] { return ServerData().tradeURL == kTradeLink; });
    Skip(1s);
    EnterLink(kTradeLink);
    EXPECT_EQ(Toast(), "") << "the same link again does nothing";
}

TEST_F(ProfileTest, ARobloxNameTakesTheServicesSpelling) {
    options.variant = AppVariant::Roblox;
    SignInWithGoogle();
    // The @ is dropped and the space turned into an underscore before the lookup, and the
    // service's capitals are then taken over.
    EnterName("@block BUILDER");
    EXPECT_EQ(User().displayName, "Block_builder");
    EXPECT_EQ(Profile().robloxNicknameInput(), "Block_builder");
    EXPECT_TRUE(User().robloxPhotoURL.endsWith("#roblox"));
    EXPECT_GT(User().robloxUserId.toLongLong(), 0);

    EnterName("nobody1");
    EXPECT_EQ(Toast(), Translator::Translate(TTag::ROBLOX_USER_NOT_FOUND));
    // The successful lookup did not block "nobody1", but that failure now blocks this name, so the
    // field returns to the saved one.
    EnterName("somebody");
    EXPECT_EQ(Profile().robloxNicknameInput(), "Block_builder") << "the cooldown runs";

    Skip(60s);
    Server().Stop();
    EnterName("somebody");
    WaitUntil([] { return ConnectionErrorPopup::Get().isVisible(); });
    EXPECT_FALSE(InfiniteLoading::IsVisible());
    // Closing the popup without a retry gives the entry up, and the field must not keep a name
    // that was never saved.
    ConnectionErrorPopup::Get().Hide(true);
    WaitUntil([] { return Profile().robloxNicknameInput() == "Block_builder"; });
}

TEST_F(ProfileTest, TheAvatarServiceIsNotTrustedBlindly) {
    options.variant = AppVariant::Roblox;
    // The names lead to ids and the ids to avatars: "first" gives 1, whose image address is not
    // accepted, so the built-in avatar is used. "second" gives 2, whose errors stop the change.
    // The id may be a number or a string.
    Serve("1", R"({"data": [{"imageUrl": "https://cdn.example/blocked.png"}]})");
    Serve("2", R"({"errors": [{"message": ""}, {"message": "Broken"}]})");
    Serve("3", R"({"errors": [{"message": "User not found"}]})");
    Serve("first", R"({"Id": 1, "Username": "First"})");
    Serve("second", R"({"Id": "2", "Username": "Second"})");
    Serve("third", R"({"Id": "3", "Username": "Third"})");
    serverOptions.remoteConfig["RobloxAvatarURL"] = "{server}/sandbox/files/{id}";
    serverOptions.remoteConfig["RobloxNicknameToIdURL"] = "{server}/sandbox/files/{nickname}";
    SignInWithGoogle();

    EnterName("first");
    EXPECT_EQ(User().photoURL, "resources://avatar");
    EnterName("second");
    EXPECT_THAT(Toast().toStdString(), testing::HasSubstr("support@"));
    EXPECT_EQ(User().displayName, "First");

    Skip(60s);
    EnterName("third");
    // The avatar service also says "User not found" here, but the name was already found, so the
    // general error appears and not the one for an unknown name.
    EXPECT_THAT(Toast().toStdString(), testing::HasSubstr("support@")) << "only the id lookup finds no user";
}

TEST_F(ProfileTest, SettingsAreAppliedAndSaved) {
    SignIn();
    SettingsPopup::ToggleSound();
    SettingsPopup::ToggleVibration();
    SettingsPopup::SetLanguage("Polish");
    // An unknown language is ignored and leaves Polish in place.
    SettingsPopup::SetLanguage("Klingon");
    EXPECT_EQ(audio.volume, 0);
    EXPECT_EQ(SettingsPopup::Get().language(), "Polish");
    // Gives the changes time to be stored before the app starts anew and reads them back.
    Advance(1);

    Launch();
    WaitForMainScene();
    EXPECT_FALSE(User().sound || User().vibro);
    SettingsPopup::ToggleSound();
    EXPECT_EQ(audio.volume, 1);
}

TEST_F(ProfileTest, RemovingTheAccountAsksFirstAndSignsOut) {
    SignInWithGoogle();
    // Kept in a copy, because Uid() is empty once the account is gone.
    const std::string uid = Uid();
    RemoveAccountPopup::Get().RemoveAccount();
    // The first button declines and the second confirms, so after this one the record must still
    // exist.
    InfoPopup::Get().GoButton1();
    Advance(1);
    EXPECT_FALSE(World().OperatorRead("Users/" + uid).is_null());

    RemoveAccountPopup::Get().RemoveAccount();
    InfoPopup::Get().GoButton2();
    WaitUntil([] { return !Utils::IsMainSceneActive(); });
    Advance(1);
    EXPECT_EQ(Toast(), Translator::Translate(TTag::REMOVE_ACCOUNT_SUCCESS));
    EXPECT_EQ(Uid(), "");
    EXPECT_FALSE(InfiniteLoading::IsVisible() || InfoPopup::Get().IsActive());
    EXPECT_TRUE(World().OperatorRead("Users/" + uid).is_null());
}

}  // namespace
