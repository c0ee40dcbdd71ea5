/*
 * Checks the frame around the app's content: popups, tabs, locks, toasts, the intro, the sign-in
 * screen and the handling of failed calls, along with the markup and colour parsers that need no
 * running app. Opening a popup or tab takes effect at once while the old one fades over later
 * frames, so tests check the name first and wait before they check what is still active. Locks are
 * held per owner, by address, and several flows can hold the same one. Many checks count logged
 * events, which shows whether a refused request left a trace.
 */
#include "app/MainScene.h"
#include "core/backend/RemoteConfig.h"
#include "core/util/Scenes.h"
#include "shell/home/HomeTab.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/onboarding/IntroTutorial.h"
#include "shell/onboarding/LoginScreen.h"
#include "shell/onboarding/NoticePopups.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/overlays/InfoToast.h"
#include "shell/overlays/ServerCall.h"
#include "shell/profile/OptionsPopup.h"
#include "shell/widgets/Coins.h"
#include "tests/app/support/AppTest.h"
#include "tests/app/support/DemoPrizes.h"
#include "ui/HtmlColor.h"
#include "ui/Markup.h"

using ShellTest = AppTest;

TEST_F(ShellTest, OnePopupIsOpenAtATimeAndALockedOneStaysShut) {
    SignIn();
    PopupSwitch::StaticOpen("AccountLockedPopup");
    // The lock makes the request fail as a whole, so the popup that is already open must not be
    // closed for it.
    OptionsPopup::PopupLocked.Set(this, true);
    PopupSwitch::StaticOpen("OptionsPopup");
    EXPECT_EQ(PopupSwitch::GetOpenedName(), "AccountLockedPopup");

    OptionsPopup::PopupLocked.Set(this, false);
    PopupSwitch::StaticOpen("OptionsPopup");
    WaitUntil([] { return !AccountLockedPopup::Get().IsActive(); });
    EXPECT_EQ(PopupSwitch::GetOpenedName(), "OptionsPopup");
    // Only the second request is counted, since the one refused by the lock logs nothing.
    EXPECT_EQ(Events("popupOpenedOptionsPopup").size(), 1u);

    PressBack();
    EXPECT_FALSE(PopupSwitch::IsAnyOpened());
}

TEST_F(ShellTest, TabsOpenByNameUnlessALockHoldsThem) {
    SignIn();
    EXPECT_EQ(TabSwitch::GetOpenedName(), "HomeTab");
    EXPECT_EQ(Events("tabOpenedHomeTab").size(), 1u);

    // The new tab counts as open at once, while the old one still fades.
    TabSwitch::StaticOpen("QuizTab");
    TabSwitch::StaticOpen("QuizTab");
    EXPECT_EQ(TabSwitch::GetOpenedName(), "QuizTab");
    EXPECT_TRUE(Find<HomeTab>().IsActive());
    // Asking for the tab that is already open is logged again, though nothing changes on screen.
    EXPECT_EQ(Events("tabOpenedQuizTab").size(), 2u);

    // A request made under the lock is dropped, not kept for later: after the release the quiz tab
    // stays open and the home tab's count remains one.
    TabSwitch::IsLocked.Set(this, true);
    TabSwitch::StaticOpen("HomeTab");
    TabSwitch::IsLocked.Set(this, false);
    for (const char* unknown : {"CasesTab", "NoSuchTab", ""}) TabSwitch::StaticOpen(unknown);
    Advance(1);
    EXPECT_EQ(TabSwitch::GetOpenedName(), "QuizTab");
    EXPECT_FALSE(Find<HomeTab>().IsActive());
    EXPECT_EQ(Events("tabOpenedHomeTab").size(), 1u);
    EXPECT_TRUE(Events("tabOpenedSkinsTab").empty());
}

// Bought tickets that finish counting up while a case opens must not free the tabs under the opening.
TEST_F(ShellTest, AFlowThatEndsGivesBackOnlyItsOwnHold) {
    SignIn();
    // Only the addresses matter. Two live variables have different addresses, so they stand for
    // two owners.
    const char caseOpening = 0, ticketCount = 0;
    TabSwitch::IsLocked.Set(&caseOpening, true);
    TabSwitch::IsLocked.Set(&ticketCount, true);
    // Holds are not counted per owner: two sets by the same owner end with one release. The other
    // owner's hold still keeps the tab shut.
    TabSwitch::IsLocked.Set(&ticketCount, true);
    TabSwitch::IsLocked.Set(&ticketCount, false);
    TabSwitch::StaticOpen("QuizTab");
    EXPECT_EQ(TabSwitch::GetOpenedName(), "HomeTab");

    TabSwitch::IsLocked.Set(&caseOpening, false);
    TabSwitch::StaticOpen("QuizTab");
    EXPECT_EQ(TabSwitch::GetOpenedName(), "QuizTab");
}

TEST_F(ShellTest, TheProfileBadgeCountsThisEditionsReadyPrizes) {
    SignIn();
    for (const Item& prize : {DemoSkin("A"), DemoRobux(), DemoSkin("B")}) GivePrize(Server(), Uid(), prize);
    Advance(0.1);
    const NotificationDot& dot = *Find<MainScene>().profileDot();
    EXPECT_TRUE(dot.lit());
    // Three prizes were given, but the middle one belongs to the other edition, so the badge says
    // 2.
    EXPECT_EQ(dot.amount(), "2");

    OptionsPopup::PopupLocked.Set(this, true);
    Advance(0.1);
    // A locked profile darkens the dot but leaves its number alone.
    EXPECT_FALSE(dot.lit());
    EXPECT_EQ(dot.amount(), "2");
}

TEST_F(ShellTest, AVeryShortFirstFrameDoesNotCloseAnOpeningPopup) {
    SignIn();
    PopupSwitch::StaticOpen("OptionsPopup");
    // An animation that took this tiny step for its end, or for no progress at all, could close
    // the popup while it is still opening.
    FrameLoop::Get().Step(0.0001);
    Advance(1);
    EXPECT_TRUE(OptionsPopup::Get().IsOpened());
}

TEST_F(ShellTest, SigningOutReleasesTheFlowLocks) {
    SignIn();
    // Nobody releases these holds, so the sign-out itself has to clear them or the next user would
    // start with locked tabs and coins.
    for (FlowLock* lock : {&TabSwitch::IsLocked, &OptionsPopup::PopupLocked, &Coins::GlobalLock}) lock->Set(this, true);
    SessionManager::LogOut();
    WaitUntil([] { return !Utils::IsMainSceneActive(); });
    EXPECT_FALSE(TabSwitch::IsLocked || OptionsPopup::PopupLocked || Coins::GlobalLock);

    SignIn();
    GiveCoins(250);
    // The new amount can only show if the coin display's lock is gone as well.
    EXPECT_EQ(Coins::Get().amount(), 250);
}

TEST_F(ShellTest, ACallWhoseErrorPopupWasDroppedGivesUpOnceThePopupHasClosed) {
    SignIn();
    Server().Stop();
    // This popup takes the place, so the failing call below cannot show its own and has no retry
    // button to wait for.
    ASSERT_TRUE(ConnectionErrorPopup::Show({}));
    int gaveUp = 0;
    ServerCall{.function = "claimTaskReward", .onGiveUp = {&GetApp(), [&] { ++gaveUp; }}}.Send();
    WaitUntil([] { return !InfiniteLoading::IsVisible(); });
    Advance(1);
    // The call has failed by now, but it must not give up while the user still has the other popup
    // open.
    EXPECT_EQ(gaveUp, 0);

    // The button belongs to the popup shown first, so it does not resend the dropped call but
    // closes the popup, and the call then gives up once.
    ConnectionErrorPopup::Get().RetryButton();
    Advance(1);
    EXPECT_EQ(gaveUp, 1);
}

TEST_F(ShellTest, AMessageRunsOneCallbackOnceAndDropsASecondMessage) {
    SignIn();
    QStringList ran;
    const auto note = [&](QString name) { return Action(&GetApp(), [&ran, name] { ran << name; }); };
    EXPECT_TRUE(InfoPopup::Show({.title = "first", .exitCallback = note("exit"), .button1 = {"OK", note("ok")}}));
    EXPECT_FALSE(InfoPopup::Show({.title = "second", .exitCallback = note("other")}));

    // The first press uses up the message. Neither the second press nor the hide may run another
    // callback, the exit callback included.
    InfoPopup::Get().GoButton1();
    InfoPopup::Get().GoButton1();
    InfoPopup::Get().Hide(true);
    Advance(1);
    EXPECT_EQ(ran, QStringList{"ok"});
}

TEST_F(ShellTest, AToastReplacesTheOneUpButOneThatIsUpOrWaitingIsNotQueuedAgain) {
    SignIn();
    QStringList shown;
    QObject::connect(&InfoToast::Get(), &InfoToast::isVisibleChanged, [&] {
        // The signal also fires when the toast hides, so only appearances are noted.
        if (InfoToast::Get().isVisible()) shown << InfoToast::Get().description();
    });
    InfoToast::Inform("first");
    Advance(1);
    InfoToast::Inform("first");
    EXPECT_TRUE(InfoToast::Get().isVisible());
    // The text replaces "first" at once, and the two repeats are dropped because it is already
    // waiting or up.
    for (int time = 0; time < 3; ++time) InfoToast::Inform("second");
    Advance(0.5);
    EXPECT_EQ(Toast(), "second");
    Advance(2.4);  // the first one's automatic hide was due by now
    EXPECT_EQ(Toast(), "second");
    Advance(1);
    // "first" is neither up nor waiting any more, so it is accepted again and makes the third
    // appearance.
    InfoToast::Inform("first");
    Advance(10);
    EXPECT_EQ(shown, QStringList({"first", "second", "first"}));
}

TEST_F(ShellTest, TheIntroStepsOnTapsAndTimePausesOnAHoldAndEndsInTheRules) {
    Launch();
    auto& intro = IntroTutorial::Get();
    WaitUntil([&] { return intro.IsOpened(); });

    intro.PointerDown(true);
    intro.PointerUp(true);
    EXPECT_EQ(intro.currentPage(), 1);
    intro.PointerDown(true);
    // A long hold stops the page timer, and its release does not count as a tap, so the page stays
    // 1.
    Advance(10);
    intro.PointerUp(true);
    EXPECT_EQ(intro.currentPage(), 1);
    EXPECT_FALSE(Utils::IsTutorialCompleted());

    // With no touch for 25 s, the timer alone carries the intro through its remaining pages to the
    // rules.
    Advance(3 * 8 + 1);
    EXPECT_EQ(PopupSwitch::GetOpenedName(), "RulesPopup");
    EXPECT_TRUE(Utils::IsTutorialCompleted());
}

TEST(MarkupTest, OnlyOurOwnTagsAreObeyed) {
    // Known tags are rewritten, with a colour gaining its alpha in front, as Qt expects. Unknown
    // tags are escaped and appear as text. Literal escapes its argument, so tags inside it cannot
    // end the bold part. A closing tag without an opening one and a sprite that does not exist
    // vanish.
    const std::pair<QString, QString> cases[] = {
        {"<b>a</b><br>b", "<b>a</b><br>b"},
        {"<color=#FF0000>a</color>b", R"(<font color="#ffff0000">a</font>b)"},
        {R"(<img src="file:///etc/passwd">)", "&lt;img src=&quot;file:///etc/passwd&quot;&gt;"},
        {"<b>" + Literal("</b><sprite=0>") + "</b>", "<b>&lt;/b&gt;&lt;sprite=0&gt;</b>"},
        {"</color><sprite=999>a", "a"},
    };
    for (const auto& [markup, html] : cases) EXPECT_EQ(MarkupToHtml(markup, 20, "#FFFFFF"), html);
}

TEST(MarkupTest, ColoursAreReadAsOnTheWebWithTheirAlphaLast) {
    // Short forms double each digit, so #fb58 is FF BB 55 with alpha 88. Eight digits end with the
    // alpha, where QColor's own parser expects it first. Seven digits match no form, and the 9 and
    // 12 digit forms that QColor would accept are refused. Plus signs are no hex digits, even if a
    // number parser would take them.
    const std::pair<QString, std::optional<QColor>> cases[] = {
        {"#52E240", QColor(0x52, 0xE2, 0x40)},
        {"#fb5", QColor(0xFF, 0xBB, 0x55)},
        {"#fb58", QColor(0xFF, 0xBB, 0x55, 0x88)},
        {"#52E24080", QColor(0x52, 0xE2, 0x40, 0x80)},
        {"red", QColor(255, 0, 0)},
        {"#52E2408", std::nullopt},
        {"#520E20400", std::nullopt},
        {"#5200E2004000", std::nullopt},
        {"#52E24G", std::nullopt},
        {"#+1+2+3", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(ParseHtmlColor(text), color) << text.toStdString();
}

TEST_F(ShellTest, TheSignInScreenNamesEachAttemptAndWarnsAGuestFirst) {
    // The first start is only there so that the tutorial can be marked as done; the second then
    // leads to the sign-in screen.
    Launch();
    Utils::SetTutorialCompleted();
    Launch();
    LoginScreen::LoginButton(LoginScreen::LoginPlatform::Apple);
    LoginScreen::GuestButton();
    Advance(1);
    EXPECT_EQ(Events("loginAttemptAPPLE").size(), 1u);
    EXPECT_EQ(PopupSwitch::GetOpenedName(), "GuestLoginPopup");
    // The guest button alone signs nobody in; that takes the Continue button of the warning.
    EXPECT_EQ(Uid(), "");

    Find<GuestLoginPopup>().ContinueButton();
    WaitForMainScene();
    EXPECT_EQ(Events("loginAttemptANONYMOUS").size(), 1u);

    AccountLockedPopup::SendMailButton();
    // The subject starts with the user id in brackets, encoded as %5B and %5D. Spaces become plus
    // signs here, unlike the %20 in an answer to a question.
    EXPECT_EQ(device.openedUrls.value(0), "mailto:" + Utils::GetSupportEmail() + "?subject=%5B" +
                                              SessionManager::GetUserID() +
                                              "%5D+My+account+has+been+locked+and+this+is+an+error."
                                              "&body=Your+explanation%3A+");
}
