/*
 * Covers the home tab, the messages that the server leaves for a user, and the hints and review
 * prompts. Besides taking screenshots, the tests check geometry in scene coordinates, count the
 * frames drawn at rest and follow links into their pages. Two clocks are in play: Advance moves
 * the app's own time, while qWait and WaitInRealTime let real time pass for pages, notifications
 * and the window's drawing.
 */
#include <QSignalSpy>
#include <QTest>

#include "core/text/Translator.h"
#include "platform/device/InAppBrowser.h"
#include "shell/hints/ReviewPrompt.h"
#include "shell/home/HomeTab.h"
#include "shell/messages/InitialInfoPopup.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/notifications/Notifications.h"
#include "tests/tour/support/Tour.h"

TEST_P(Tour, Home) {
    // A multi-step offer's rows lie one below the other, each holding its own text.
    const auto expectStepsInTheirRows = [&] {
        // The lower edge of the row before; at 0 no row has been seen yet. Scene coordinates make
        // rows comparable whatever their parents are.
        double bottom = 0;
        for (int i = 0; Sees(QString("OfferStep#%1").arg(i)); ++i) {
            QQuickItem& step = Item(QString("OfferStep#%1").arg(i));
            const QRectF row = step.mapRectToScene({0, 0, step.width(), step.height()});
            EXPECT_GE(row.top(), bottom) << "step " << i + 1;
            // One pixel is allowed for rounding in the layout.
            EXPECT_LE(step.childrenRect().bottom(), step.height() + 1) << "step " << i + 1;
            bottom = row.bottom();
        }
        // Tells whether there were any steps at all. An offer without steps passes the loop
        // untouched, so callers compare this result with what the variant should show.
        return bottom > 0;
    };
    SignInWithGoogle();
    GiveCoins(180);
    Shot("home", 3);
    EXPECT_EQ(Item("NameText").property("text"), "Alex Carter");
    ScrollTo("SubTiles");
    Shot("home-more", 2);

    Tap("MainTiles/promotedOfferTile#1");
    Shot("home-offer-second");
    EXPECT_EQ(expectStepsInTheirRows(), IsRobux());
    Tap("PromotedOfferPopup/ExitButton");
    Tap("MainTiles/promotedOfferTile");
    Shot("home-offer-first");
    EXPECT_EQ(expectStepsInTheirRows(), !IsRobux());
    Tap("PromotedOfferPopup/ContinueButton");
    // An assertion that ends the test, because the first URL is read by index further down.
    ASSERT_THAT(device.openedUrls, testing::SizeIs(1));
    Tap("PromotedOfferPopup/ExitButton");

    Tap("openURLTile");
    WaitForPage("document.querySelector('button')");
    Shot("home-help-page");
    // click() returns undefined, so the expression ends in true to finish the wait after a single
    // click.
    WaitForPage("document.querySelectorAll('button')[1].click(), true");
    WaitInRealTime([] { return PopupSwitch::GetOpenedName() == "OptionsPopup"; });
    EXPECT_FALSE(InAppBrowser::Get().IsOpened());
    PressBack();

    // The offer's page, which a phone opens in its own browser.
    InAppBrowser::Get().Open(device.openedUrls[0]);
    // click() yields undefined, so the result comes from the second half. The button is pressed
    // again at each run of the script until the page disables it.
    WaitForPage("document.querySelector('button')?.click() || document.querySelector('button')?.disabled");
    Shot("home-offer-page");
    EXPECT_FALSE(World().OperatorRead("Private/OfferProgress/" + Uid()).is_null());
}

TEST_P(Tour, HomeWithoutBannerOrRaffles) {
    serverOptions.remoteConfig["HomeStatusBarConfigs"] = nullptr;
    serverOptions.remoteConfig["HomeRafflesActive"] = false;
    SignIn();
    Shot("home-plain", 3);
    HomeTab::Refresh();
    ScrollTo("NoRafflesTiles");
    Shot("home-no-raffles", 2);

    // Real time lets frames that are already due be drawn before the spy starts to count.
    QTest::qWait(1000);
    const QSignalSpy frames(&Window(), &QQuickWindow::afterAnimating);
    Advance(2);
    // Advancing the app's clock could ask for a redraw that the window delivers later, so the
    // event loop gets real time to do so before the count is read.
    QTest::qWait(300);
    EXPECT_EQ(frames.size(), 0) << "at rest it draws nothing";
}

TEST_P(Tour, ServerMessages) {
    device.installedApps << "com.facebook.orca";
    SignInWithGoogle();
    // Writes below the user's data as the operator while the app runs, so the popup has to appear
    // from the change alone, with no tap or relaunch.
    const auto leave = [&](const char* path, const json::value& value) {
        World().OperatorWrite("Users/" + Uid() + "/data/" + path, value);
    };
    leave("informations/a", {{"information", "ITEM_MONEYBACK_CONTACT_INFO"}, {"alignCenter", true}});
    Item("InformationPopup");
    Shot("message-information");
    Tap("InformationPopup/ConfirmButton");

    leave("questions/a", {{"question", "Which prize should we add next?"}, {"useMessenger", true}});
    Item("QuestionPopup");
    Shot("message-question");
    Tap("MessengerButton");

    leave("retentionReward",
          {{"instantReward", 50}, {"bonusReward", 500}, {"goalAmount", 1000}, {"expirationTs", Server().Now() + 9000}});
    Item("RetentionBonusInfoPopup");
    Shot("message-retention-bonus");
    Tap("RetentionBonusInfoPopup/ConfirmButton");
    // Only the instant 50 may arrive; the bonus of 500 belongs to the goal and must not be paid on
    // confirming.
    WaitUntil([] { return SessionManager::GetData()->coins == 50; });

    InitialInfoPopup::Setup({.active = true,
                             .skippable = true,
                             .alignCenter = true,
                             .title = "TUTORIAL_WELCOME",
                             .body = "TUTORIAL_QUESTION"});
    Shot("message-notice", 3);
    Tap("InitialInfoPopup/ActionButton");
    EXPECT_FALSE(PopupSwitch::IsAnyOpened());

    Notifications::ScheduleNotification("QuizReminder", Translator::Translate(TTag::QUIZ),
                                        Translator::Translate(TTag::TUTORIAL_WHAT_MAP), "", 1);
    Shot("message-notification", 3);
    // Sees comes first so that Item is asked only for a banner that is there. A positive y means
    // that it has moved in from the top edge.
    WaitInRealTime([&] { return Sees("NotificationBanner") && Item("NotificationBanner").y() > 0; });
    Tap("NotificationBanner");
}

TEST_P(Tour, HintsAndReviewPrompts) {
    demoPrompts = true;
    serverOptions.remoteConfig["ReviewDialogConfig"] = {
        {"active", true}, {"promoCode", "THANKS50"}, {"text", {{"english", "Here is a code for being with us."}}}};
    SignIn();
    Utils::TryToShowReviewDialog("afterPayoutQuiz");
    Shot("hint-review-dialog");
    Tap("CopyCodeButton");
    Tap("RateButton");
    Advance(1);

    // A second launch within the same test; references to items of the first one must not be used
    // after it.
    Launch();
    WaitForMainScene();
    const QQuickItem& bubble = Item("HintBubble");
    Shot("hint-tooltip", 2);
    const QQuickItem& target = Item("ProfileButton");
    // The middle of the button's lower edge, expressed in the arrow's coordinates. The arrow's
    // centre must lie within 60 units of it, which proves that the hint points at this button.
    const QPointF below = target.mapToItem(&Item("UpArrow"), {target.width() / 2, target.height()});
    EXPECT_LT(QLineF(below, Item("UpArrow").boundingRect().center()).length(), 60);
    TapAt("ProfileButton", {0.5, 0.5});
    WaitUntil([] { return PopupSwitch::GetOpenedName() == "OptionsPopup"; });
    PressBack();
    Advance(5);
    // The reference was taken before the tap, so this relies on the bubble being hidden and not
    // destroyed.
    EXPECT_FALSE(bubble.isVisible());

    Utils::TryToShowReviewDialog("afterPayoutQuiz");
    // Indices start at 0, so this is the fourth star.
    Tap("Star#3");
    Shot("hint-store-review");
    Tap("SandboxStoreReview/SubmitButton");
}
