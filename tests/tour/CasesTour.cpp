/*
 * Plays through the shop of cases in the running app: choosing and previewing one, a paid opening
 * whose win is multiplied, a free one, one that wins an item, and a 3D view of a skin. Taps go to
 * items by name, and results are read from the app's singletons and from the server's data. Where
 * chance would decide, the draws are queued on the server before the tap that opens the case.
 * IsRobux() picks the case names, since the tests run for two variants of the app.
 */
#include <QQmlComponent>
#include <QQmlEngine>

#include "shell/navigation/PopupSwitch.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/widgets/Coins.h"
#include "store/cases/Cases.h"
#include "store/items/World3D.h"
#include "tests/tour/support/Tour.h"

namespace {

/// Waits until the counter has come to rest on that balance.
bool CounterShows(int coins) {
    // The amount alone could match while particles still move, so both conditions must hold.
    return Coins::Get().amount() == coins && !Coins::IsParticleUpdating();
}

}  // namespace

TEST_P(Tour, CasesChoice) {
    SignIn();
    Tap("SkinsTabButton");
    Item("Scene3D");
    Shot("cases-first", 3);
    Tap("PreviewButton");
    Item("PreviewCell#9");
    Shot("cases-preview", 3);
    Tap("CasePreviewPopup/ExitButton");

    Tap("AllCasesButton");
    Shot("cases-all");
    Tap(IsRobux() ? "CaseGrid/CaseTile_gem" : "CaseGrid/CaseTile_knifeCase");
    Shot("cases-dear");
    Tap("OpenButton");
    EXPECT_EQ(Toast(), Translator::Translate(TTag::NOT_ENOUGH_COINS));
    Advance(4);

    Tap(IsRobux() ? "CaseList/CaseTile_galaxy" : "CaseList/CaseTile_frost");
    Shot("cases-timed");
    // Losing the 3D renderer while a case is on show must swap the scene for the flat image, with
    // no new tap.
    Find<Case3DRender>().ReportUnavailable();
    Item("CaseImage");
    EXPECT_FALSE(Sees("Scene3D"));
    Shot("cases-flat");
}

TEST_P(Tour, CasesPaidAndMultiplied) {
    SignIn();
    GiveCoins(100);
    const int before = ServerData().coins;
    Tap("SkinsTabButton");
    Server().QueueDraws({0.3, 0.7});  // 40 coins, and half as much again
    Tap("OpenButton");
    WaitUntil([] { return Case3D::Get().opening() > 0.6; });
    Shot("cases-opening", 0);
    WaitUntil([] { return Cases::Get().rolling(); });
    Shot("cases-roll", 3);
    Shot("cases-roll-stopped", 3.4);
    Item("CaseResult");
    Shot("cases-result-coins");
    // At this point the counter has lost the price of 50 but does not show the win yet.
    EXPECT_TRUE(CounterShows(before - 50));

    Tap("MultiplyButton");
    WatchAd();
    WaitUntil([] { return Cases::Get().result()->reel()->stopped(); });
    Shot("cases-multiplied", 1.9);
    // The win of 40 grows by half to 60, and 60 less the price of 50 leaves before + 10.
    WaitUntil([&] { return CounterShows(before + 10); });
    EXPECT_EQ(ServerData().coins, before + 10);
    EXPECT_TRUE(Sees("HomeTabButton"));
}

TEST_P(Tour, CasesFreeOpening) {
    SignIn();
    const int before = ServerData().coins;
    Tap("SkinsTabButton");
    Tap("CaseList/CaseTile_daily");
    Shot("cases-free");
    Server().QueueDraws({0.8});  // 3 coins
    Tap("OpenButton");
    WatchAd();
    Item("CaseResult");
    Shot("cases-result-small");
    EXPECT_FALSE(SceneRect("CaseResult/Mascot").intersects(SceneRect("CaseResult/ContinueButton")))
        << "the fox and its coin stand clear of Continue";
    Tap("CaseResult/ContinueButton");
    WaitUntil([&] { return CounterShows(before + 3); });
    EXPECT_EQ(ServerData().coins, before + 3);
    Item("FreeTimer");
    Shot("cases-cooldown");
}

TEST_P(Tour, CasesWonItem) {
    SignIn();
    GiveCoins(3000);
    Tap("SkinsTabButton");
    Tap(IsRobux() ? "CaseList/CaseTile_brick" : "CaseList/CaseTile_neon");
    Shot("cases-middle");
    Tap("AllCasesButton");
    Tap(IsRobux() ? "CaseGrid/CaseTile_gem" : "CaseGrid/CaseTile_knifeCase");
    Server().QueueDraws({0});
    Tap("OpenButton");
    Shot("cases-confirmation");
    Tap("Button1");
    WaitUntil([] { return Cases::Get().rolling(); });
    Shot("cases-roll-items", 6.4);
    Item("CaseResult");
    Shot("cases-result-item");
    EXPECT_FALSE(SceneRect("CaseResult/Mascot").intersects(SceneRect("CaseResult/ContinueButton")));
    Tap("CaseResult/ContinueButton");
    // Continue leads either straight to the options popup or first to an ad, during which the
    // result is busy. The wait accepts both, and the next line watches the ad only if no popup has
    // opened.
    WaitUntil([] { return PopupSwitch::GetOpenedName() == "OptionsPopup" || Cases::Get().result()->busy(); });
    if (!PopupSwitch::IsAnyOpened()) WatchAd();
    WaitUntil([] { return PopupSwitch::GetOpenedName() == "OptionsPopup"; });
    EXPECT_EQ(ServerData().payouts.size(), 1u);
    EXPECT_TRUE(CounterShows(ServerData().coins));
}

TEST_P(Tour, SkinIn3D) {
    SignIn();
    auto& render = GetApp().Add<Item3DRender>();
    // The view is built by hand in the window's own engine. Its "parent" property is the visual
    // parent and does not own it, so the unique_ptr deletes it when the test ends.
    QQmlComponent component(qmlEngine(&Window()), QUrl("qrc:/qt/qml/Morvint/Store/Item3DRenderView.qml"));
    const std::unique_ptr<QObject> view(
        component.createWithInitialProperties({{"logic", QVariant::fromValue(&render)},
                                               {"parent", QVariant::fromValue(Window().contentItem())},
                                               {"width", Window().width()},
                                               {"height", Window().height()}}));
    World3D::Toggle(World3D::GetItemParent(), true);
    render.Setup(IsRobux() ? "tusk" : "jackal", IsRobux() ? "nebula" : "ember", {});
    Item("Scene3D");
    Shot("skin-3d");

    const QQuaternion before = Item3D::Get().rotation();
    Drag("ItemHandle", {0, 120});
    // A vertical drag must tilt the item by over 10 degrees either way, yet not count as the tap
    // that zooms.
    EXPECT_GT(std::abs(Item3D::Get().rotation().toEulerAngles().x() - before.toEulerAngles().x()), 10);
    EXPECT_FALSE(render.isZoomed());
    Tap("ItemHandle");
    EXPECT_TRUE(render.isZoomed());
}
