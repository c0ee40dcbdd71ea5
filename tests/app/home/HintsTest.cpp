/*
 * Tests two kinds of prompt that must not come too often: the request for a store review and the
 * tooltips that point at screen elements. The first test tries placements and reports which dialog
 * came up; the second replaces the screen with a fake one and reads the shown tooltips from the
 * event log. Restarts separate what is limited per run from what is limited per user.
 */
#include "sandbox/review/SandboxStoreReview.h"
#include "shell/hints/ReviewDialog.h"
#include "shell/hints/ReviewPrompt.h"
#include "shell/hints/ScreenElements.h"
#include "shell/hints/TooltipHint.h"
#include "shell/overlays/Blockers.h"
#include "tests/app/home/HomeTest.h"

using HintsTest = HomeTest;

namespace {

struct FakeScreen : ScreenElements {
    QHash<QString, Element> elements;
    QStringList clicked;

    QSizeF ScreenPixels() const override { return {1080, 1920}; }
    // An unknown name yields a default element and is not added to the table.
    Element Find(const QString& name) override { return elements.value(name); }
    // Returns true for any name, because the list has just grown; the test reads the list
    // afterwards.
    bool Click(const QString& name) override { return !(clicked << name).isEmpty(); }
};

}  // namespace

TEST_F(HintsTest, TheReviewPromptComesOncePerRunAndOurOwnDialogOncePerUser) {
    serverOptions.remoteConfig["ReviewDialogPlacements"] = "afterPayoutQuiz,afterPayoutRaffle";
    serverOptions.remoteConfig["ReviewDialogConfig"] = Json(R"({"active": true, "promoCode": "UNUSED",
        "promoCodesList": [{"english": "THANKS"}], "copyPasteText": {"english": "Use [CODE]!"}})");
    const auto prompts = [&](const char* placement) {
        Utils::TryToShowReviewDialog(placement);
        Advance(1);
        EXPECT_FALSE(InfiniteLoading::IsVisible());
        // The app's own dialog is asked first, so "store" means that only the store's prompt is
        // up.
        return ReviewDialog::Get().IsActive() ? "ours" : Find<SandboxStoreReview>().IsActive() ? "store" : "none";
    };
    SignIn();
    // Not among the configured placements, so nothing shows and the run's one prompt is still to
    // come.
    EXPECT_STREQ(prompts("afterOpening"), "none");
    EXPECT_STREQ(prompts("afterPayoutQuiz"), "ours");
    ReviewDialog::Get().CopyCode();
    // The code comes from promoCodesList and not from promoCode.
    EXPECT_EQ(device.clipboard, "Use THANKS!");
    ReviewDialog::Get().Hide(false);
    Advance(1);
    EXPECT_STREQ(prompts("afterPayoutRaffle"), "none");

    // A new run may prompt again. Being offline shows nothing but does not use up the chance, and
    // since this user has seen the app's own dialog, the store's comes instead.
    Restart();
    device.online = false;
    EXPECT_STREQ(prompts("afterPayoutQuiz"), "none");
    device.online = true;
    EXPECT_STREQ(prompts("afterPayoutQuiz"), "store");
    PressBack();
    EXPECT_STREQ(prompts("afterPayoutQuiz"), "none");
}

TEST_F(HintsTest, EachTooltipWaitsForItsElementAndShowsOnce) {
    serverOptions.remoteConfig["TooltipHints"] = Json(R"([
        {"id": "later", "isActive": true, "triggerObjectName": "Other", "minSessionCount": 1},
        {"id": "off", "isActive": true, "triggerObjectName": "Off"},
        {"id": "outside", "isActive": true, "triggerObjectName": "Outside", "triggerDelay": 5,
         "xShiftFormula": "screenWidth*0.5", "yShiftFormula": "no*number"},
        {"id": "twice", "isActive": true, "triggerObjectName": "Outside"},
        {"id": "inside", "isActive": true, "triggerObjectName": "Inside"}])");
    const ScreenElements::Element visible{.exists = true, .active = true, .inSight = true, .place = {0, 0, 100, 100}};
    FakeScreen screen;
    screen.elements = {{"Other", visible}, {"Outside", visible}, {"Off", {.exists = true}}};
    const auto shownAfter = [&](double seconds) {
        Advance(seconds);
        // The log is cumulative, also across the restart, so each expected text repeats the
        // earlier ids.
        QStringList ids;
        for (const json::object& event : Events("tooltipHintShow")) ids << Field<QString>(event, "id");
        return ids.join(' ');
    };
    SignIn();
    TooltipHint& hints = Find<TooltipHint>();
    // Visible only after the sign-in; its hint is not expected at any point below.
    screen.elements["Off"] = visible;
    PopupSwitch::StaticOpen("OptionsPopup");
    // The open popup holds back hints for elements outside it, however long they wait.
    EXPECT_EQ(shownAfter(6), "");

    (screen.elements["Inside"] = visible).inPopup = true;
    EXPECT_EQ(shownAfter(0.5), "inside");
    hints.CloseHint({50, 50}, false);
    Advance(1);
    EXPECT_TRUE(hints.hint()->isVisible()) << "a release in the first second does not count";
    // The release is outside the element, so the hint closes without a click.
    hints.CloseHint({500, 500}, false);

    PressBack();
    EXPECT_EQ(shownAfter(4), "inside");
    // The delay of 5 seconds counts from the closing of the popup: 4 are too few, 7 enough.
    EXPECT_EQ(shownAfter(3), "inside outside");
    // Half of the fake width of 1080 is 540; the formula that cannot be worked out gives 1.
    EXPECT_EQ(hints.hint()->anchor(), QPointF(540, 1));
    hints.CloseHint({50, 50}, false);
    EXPECT_EQ(shownAfter(6), "inside outside");
    // This release was on the element and is passed on as a click. The hint "twice", which shares
    // the element, stays away.
    EXPECT_THAT(screen.clicked, testing::ElementsAre("Outside"));

    Restart();
    EXPECT_EQ(shownAfter(6), "inside outside later");
}
