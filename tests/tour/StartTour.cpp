/*
 * Covers what a user meets around the main app: the intro, signing in, popups and toasts, the
 * in-app browser, and a picture without an image. Several tests launch twice, as the second start
 * shows what the first one stored. Some waits run on the app's stepped time through Advance,
 * others on real time, where the event loop itself must get its turn.
 */
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include "core/util/Scenes.h"
#include "platform/device/InAppBrowser.h"
#include "shell/device/BugReportSheet.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/onboarding/NoticePopups.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/overlays/InfoToast.h"
#include "shell/overlays/ServerCall.h"
#include "tests/tour/support/Tour.h"

namespace {

// Linux lists each file mapped into the process in /proc/self/maps, so part of a library's name is
// enough to find it. Where that file cannot be opened the answer is false, the same as for a
// library that is not loaded.
bool IsLoaded(const char* library) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

}  // namespace

TEST_P(Tour, FirstStart) {
    Launch();
    for (const char* page : {"1", "2", "3", "4"}) {
        Item("IntroTutorial");
        Shot(QString("start-intro-") + page);
        TapAt("StoryPages", {0.8, 0.5});
    }
    Shot("start-rules");
    Tap("AgreeButton");
    Shot("start-sign-in");
    // Checked before going further, since a library loaded by a later screen would usually stay
    // mapped and hide whether the start had needed it.
    EXPECT_FALSE(IsLoaded("WebEngine"));
    EXPECT_FALSE(IsLoaded("Quick3D"));

    Tap("GuestButton");
    Shot("start-guest");
    Drag("GuestLoginPopup/SheetHeader", {0, 500});
    EXPECT_FALSE(PopupSwitch::IsAnyOpened());
    Tap("GoogleButton");
    // The unclosed tag makes the name a test of how markup in user text is shown.
    Type("NameField", "Sam <b>Lee");
    Shot("start-provider");
    Tap("SandboxSignIn/ContinueButton");
    WaitForMainScene();
    Shot("start-main");

    // Nobody signs in after this launch, so reaching the main scene as a non-guest proves that the
    // session was kept.
    Launch();
    WaitForMainScene();
    EXPECT_FALSE(SessionManager::IsGuest());
    SessionManager::LogOut();
    Tap("GuestButton");
    Tap("ContinueButton");
    WaitForMainScene();
    EXPECT_TRUE(SessionManager::IsGuest());
}

TEST_P(Tour, RestingScreenDrawsNothing) {
    Launch();
    // Needs a running app, and takes effect on the next launch, which then opens at the sign-in
    // screen instead of the intro.
    Utils::SetTutorialCompleted();
    Launch();
    Shot("start-sign-in-again", 3);
    QTest::qWait(1000);

    // The spy starts only after the screen has had time to settle, so that the frames of its
    // entrance are not counted. Qt emits afterAnimating for each frame it prepares, so a single
    // animation left running would make the count exceed zero.
    const QSignalSpy frames(&Window(), &QQuickWindow::afterAnimating);
    Advance(2);
    QTest::qWait(300);
    EXPECT_EQ(frames.size(), 0);
}

TEST_P(Tour, Overlays) {
    SignIn();
    // The server is down before the call goes out, which brings up RetryButton; it must be back
    // before the button is tapped, or the retry would fail as well.
    Server().Stop();
    ServerCall{.function = "getConfig"}.Send();
    Item("RetryButton");
    Shot("overlay-connection-error");
    Server().Restart();
    Tap("RetryButton");
    Advance(1);
    EXPECT_FALSE(Sees("RetryButton"));

    InfoPopup::Show({.title = Translator::Translate(TTag::INFORMATION),
                     .body = Translator::Translate(TTag::GUEST_LOGIN_ALERT_TIP2),
                     .button1 = {Translator::Translate(TTag::CONTINUE), {&GetApp(), [] {}}},
                     .button2 = {Translator::Translate(TTag::CLOSE), {&GetApp(), [] {}}, false}});
    InfoToast::Inform(TTag::NOT_ENOUGH_COINS);
    Shot("overlay-message");
    Tap("Button1");
    Advance(3);

    // A message as tall as the screen gives way to a toast, so that its close button stays in sight.
    QStringList tips;
    // Three tips, each followed by the same notice, make six paragraphs, enough to fill the
    // screen.
    for (const TTag tip : {TTag::GUEST_LOGIN_ALERT_TIP1, TTag::GUEST_LOGIN_ALERT_TIP2, TTag::GUEST_LOGIN_ALERT_TIP3})
        tips << Translator::Translate(tip) << Translator::Translate(TTag::ACCOUNT_ALREADY_IN_USE);
    InfoPopup::Show({.title = Translator::Translate(TTag::INFORMATION), .body = tips.join("<br><br>")});
    InfoToast::Inform(TTag::ACCOUNT_ALREADY_IN_USE);
    Shot("overlay-message-tall");
    EXPECT_FALSE(SceneRect("ToastCard").intersects(SceneRect("InfoPopup/CloseButton")));
    Tap("InfoPopup/CloseButton");
    Advance(3);

    AccountLockedPopup::Setup();
    Shot("overlay-account-locked");
    Tap("SendMailButton");
    EXPECT_THAT(device.openedUrls, testing::SizeIs(1));
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(PopupSwitch::IsAnyOpened());

    Utils::ShowBugReportSheet();
    Shot("overlay-bug-report");
    Tap("SubmitButton");
    WaitUntil([] { return Toast() == Translator::Translate(TTag::BUG_REPORT_THANKS); });

    SessionManager::LogOut();
    Advance(4);
    PopupSwitch::StaticOpen("MaintenancePopup");
    Shot("overlay-maintenance");
}

TEST_P(Tour, Browser) {
    Launch();
    Utils::SetTutorialCompleted();
    Launch();
    Tap("PrivacyButton");
    WaitForPage("document.querySelector('h1')");
    Shot("start-privacy");

    QString heard;
    InAppBrowser::Get().SetMessageHandler({&GetApp(), [&](const QString& message) { heard = message; }});
    // The comma makes the whole expression true, whatever postMessage returns, so the wait can
    // end. The handler has to be set first, or the message would find no listener.
    WaitForPage("appBridge.postMessage('hello'), true");
    WaitInRealTime([&] { return heard == "hello"; });
    Tap("BrowserBackButton");
    EXPECT_FALSE(InAppBrowser::Get().IsOpened());
}

TEST_P(Tour, APictureSpinsUntilItHasOne) {
    SignIn();
    // The window's own engine is used, so that the import and the resources address resolve as
    // they do in the app.
    QQmlComponent component(qmlEngine(&Window()));
    component.setData("import Morvint.Shell\nWebImage { width: 100; height: 100 }", {});
    // The parent given here is the visual one, which does not own the item; the unique_ptr deletes
    // it at the end of the test.
    const std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(Window().contentItem())}}));
    QQuickItem* picture = qobject_cast<QQuickItem*>(made.get());
    ASSERT_TRUE(picture) << component.errorString().toStdString();
    // Relies on the spinner being the first child item of WebImage. Another item placed before it
    // would be tested in its stead.
    const auto spins = [picture] { return picture->childItems().value(0)->isVisible(); };

    Advance(1);
    EXPECT_TRUE(spins()) << "without an address";
    picture->setProperty("url", "resources://avatar");
    WaitUntil([picture] { return picture->property("ready").toBool(); });
    EXPECT_FALSE(spins());
    // The new address replaces a picture that had already loaded, so the spinner must return
    // rather than stay hidden.
    picture->setProperty("url", "resources://no-such-picture");
    Advance(1);
    EXPECT_TRUE(spins()) << "after a failed load";
}
