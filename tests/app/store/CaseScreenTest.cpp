/*
 * Checks what the case screen shows rather than how an opening is paid: which cases are listed and
 * chosen, how colours are read, how the preview shares out chances, and when the 3D model gives
 * way to a flat picture. Most tests change the configuration of CasesTest, sign in, and then read
 * the rows behind the tiles or cells. The demo test uses plain AppTest and so runs without those
 * cases. The last two tests call static helpers and need no app.
 */
#include "store/cases/CasePreviewPopup.h"
#include "store/cases/SkinsTab.h"
#include "store/items/World3D.h"
#include "tests/app/store/CasesTest.h"

using testing::ElementsAre;

namespace {

using CaseScreen = CasesTest;

// std::invoke lets the field be a pointer to a data member, so one helper serves tiles, cells and
// items.
template <class Rows, class Field>
QStringList Column(const Rows& rows, Field field) {
    QStringList values;
    for (const auto& row : rows) values << std::invoke(field, row);
    return values;
}

Reward ItemReward(const char* itemType, float dropChance, int maxDisplayed) {
    return {.type = "item", .itemType = itemType, .rarity = 1, .maxDisplayed = maxDisplayed, .dropChance = dropChance};
}

TEST_F(CaseScreen, ListsActiveCasesOfBothConfigsAndChoosesOnlyThose) {
    Cases& cases = ShowCase("over");
    const auto& tiles = cases.tiles()->tiles()->Rows();
    // "over" has ended, "unseen" is missing from the remote list and "unpriced" from the server's.
    // The order is that of the remote list, where "dear" comes last. As "over" cannot be chosen,
    // the first tile keeps the outline.
    EXPECT_THAT(Column(tiles, &CaseTile::caseID), ElementsAre("plain", "free", "hat", "tickets", "dear"));
    EXPECT_TRUE(tiles[0].outline && tiles[1].forRewarded);

    Cases::SwitchCase("hat", true);
    Advance(1);
    EXPECT_TRUE(tiles[2].outline);
    EXPECT_FLOAT_EQ(cases.tiles()->Position(), 2.f / 3);

    // While the blocker is up, a switch of case is refused and "hat" stays chosen. Opening another
    // tab then releases the lock.
    UIBlocker::Show();
    Cases::SwitchCase("dear", true);
    Advance(1);
    EXPECT_TRUE(tiles[2].outline && Cases::CheckPopupsLocked());
    TabSwitch::StaticOpen("HomeTab");
    Advance(1);
    EXPECT_FALSE(Cases::CheckPopupsLocked());
}

TEST_F(CaseScreen, ShowsTheFlatPictureForAMissingModelOrTexture) {
    SignIn();
    const QString texture = ToQString(Server().Url()) + "/sandbox/files/caseTextures/neon-base.jpg";
    const auto loads = [&](int modelIndex, const QString& metallic) {
        // The empty optional tells "no answer yet" from a failed load. The callback writes to this
        // local, so the lambda must not return before it has run.
        std::optional<bool> result;
        Find<Case3DRender>().Setup({.caseTextureBase = texture,
                                    .caseTextureNormal = texture,
                                    .caseTextureMetallic = metallic,
                                    .modelIndex = modelIndex},
                                   {&GetApp(), [&](bool success) { result = success; }});
        WaitUntil([&] { return result.has_value(); });
        return *result;
    };
    EXPECT_TRUE(loads(1, texture));
    // Indices 2 and -1 lie outside the models; 0 is tried with a metallic texture that does not
    // exist. The model from the one successful load stays in place, but rendering is off.
    EXPECT_FALSE(loads(2, texture) || loads(-1, texture) || loads(0, texture + ".gone"));
    EXPECT_EQ(Case3D::Get().model(), "case-round");
    EXPECT_FALSE(Find<Case3DRender>().IsRenderActive());
}

TEST_F(CaseScreen, ReadsEveryColourOfContentWithItsAlphaLast) {
    // Content writes #RRGGBBAA, whereas Qt reads eight digits as #AARRGGBB. Read Qt's way,
    // "#FF000080" would be an opaque dark blue instead of a half-transparent red.
    const QColor halfRed(255, 0, 0, 0x80);
    // Index 1 is "plain" in both lists of CasesTest; reordering either list there would make this
    // test change another case.
    serverOptions.remoteConfig["CasesV2"].as_array().at(1) = ParseJson(R"({"caseID": "plain",
        "titleColor": "#FF000080", "particleColor": "#FF000080", "bgGradient": {"up": "#FF000080", "down": "#0F0"}})")
                                                                 .value();
    serverOptions.serverConfig["Cases"].as_array().at(1).as_object()["items"] =
        ParseJson(R"([{"type": "coins", "amount": 4, "dropChance": 100, "color": "#FF000080"}])").value();
    Cases& cases = ShowCase("plain");
    EXPECT_EQ(cases.tiles()->tiles()->Rows().front().titleColor, halfRed);
    EXPECT_EQ(cases.gradientUp(), halfRed);
    EXPECT_EQ(cases.gradientDown(), QColor(0, 255, 0));
    EXPECT_EQ(cases.particleColor(), halfRed);

    cases.Open();
    WaitForResult();
    // The frames carry the colour as text in Qt's order, with the alpha moved to the front.
    EXPECT_EQ(cases.roll()->frames()->Rows().front().itemColor, "#80ff0000");
    EXPECT_EQ(cases.result()->holderColor(), halfRed);

    const QString texture = ToQString(Server().Url()) + "/sandbox/files/caseTextures/neon-base.jpg";
    bool loaded = false;
    Find<Case3DRender>().Setup({.caseTextureBase = texture,
                                .caseTextureNormal = texture,
                                .caseTextureMetallic = texture,
                                .insideLightColor = "#FF000080"},
                               {&GetApp(), [&](bool success) { loaded = success; }});
    WaitUntil([&] { return loaded; });
    EXPECT_EQ(Case3D::Get().insideLight(), halfRed);
}

TEST_F(CaseScreen, ThePreviewSplitsAChanceOverItsSamples) {
    for (const std::string number : {"1", "2", "3", "4", "5"}) {
        Stock("a" + number, "wasp-dune.png", "a_1_0_false");
        Stock("b" + number, "wasp-dune.png", "b_1_0_false");
    }
    // A granted item is no longer available, which leaves five samples of "a" and four of "b".
    World().OperatorWrite("Items/b1/granted", "someone");
    SignIn();
    const Reward coins{.type = "coins", .amount = 7, .dropChance = 0.12345f};
    Server().Stop();
    CasePreviewPopup::Setup(
        {.logic = {.items = {ItemReward("a", 10, 5), coins, ItemReward("b", 4, 10), coins, coins}}});
    auto& popup = WaitForConnectionError();
    const auto& cells = CasePreviewPopup::Get().grid()->cells()->Rows();
    // With the server stopped, the three coin rewards are shown at once, as they need no samples.
    EXPECT_EQ(cells.size(), 3u);

    Server().Restart();
    popup.RetryButton();
    WaitUntil([&] { return cells.size() > 3; });
    // Seven samples join the three coin cells: the first seven of the order checked at the end, a1
    // a2 b2 b3 a3 a4 b4. The cells run from the smallest chance to the largest.
    EXPECT_EQ(Column(cells, &RewardFrame::label).sliced(3).join(' '), "b2 b3 b4 a1 a2 a3 a4");
    // Each chance is split over all available samples, including b5 and a5, which get no cell: 4 /
    // 4 = 1 and 10 / 5 = 2. The 0.12345 is cut to three decimals.
    EXPECT_EQ(Column(cells, &RewardFrame::tag).join(""), "0.123 %0.123 %0.123 %1 %1 %1 %2 %2 %2 %2 %");
    EXPECT_FALSE(InfiniteLoading::IsVisible());

    const auto items = TradeableItems::Get().GetAvailableItems({"a_1_0_false", "b_1_0_false"});
    // The two kinds take turns, two items at a time, until one runs out.
    EXPECT_EQ(Column(items, &Item::name).join(' '), "a1 a2 b2 b3 a3 a4 b4 b5 a5");
}

using DemoCaseScreen = AppTest;

TEST_F(DemoCaseScreen, ALinkThatStartsTheAppChoosesItsCase) {
    SignIn();
    // The link is set before Launch so that it is there when the app starts.
    options.link = "https://invite.example/?actionType=OPEN_TAB&actionParam=SkinsTab&caseId=knifeCase";
    Launch();
    WaitUntil([] { return TabSwitch::IsOpened("SkinsTab"); });
    Advance(5);
    EXPECT_EQ(Cases::Get().caseName(), "Knife Case");
    EXPECT_TRUE(Cases::Get().render()->IsRenderActive());
}

class MarketPage : public CasesTest, public testing::WithParamInterface<bool> {};

TEST_P(MarketPage, OpensOnlyWhileItIsActive) {
    const bool active = GetParam();
    serverOptions.remoteConfig["MarketActiveMode"] = active ? "all" : "none";
    serverOptions.remoteConfig["SkinsTabDefaultPage"] = "Market";
    SignIn();
    TabSwitch::StaticOpen("SkinsTab");
    // The market is the default page here, so an inactive one has to give way to the cases. Its
    // button then shows a message instead of the page.
    EXPECT_EQ(Cases::Get().IsShown(), !active);
    SkinsTab::MarketButtonStatic();
    EXPECT_EQ(SkinsTab::Get().market()->IsShown(), active);
    EXPECT_EQ(Toast().isEmpty(), active);
}

INSTANTIATE_TEST_SUITE_P(, MarketPage, testing::Bool());

TEST(Roll, PicksFillersByWeightAndLeavesTheRestToTheLast) {
    const std::vector<Reward> rewards{{.dropChance = 10, .rollMultiplier = 2}, {.dropChance = 30}, {.dropChance = 10}};
    // The weight is dropChance times rollMultiplier, which counts as 1 when unset: 20, 30 and 10.
    // A draw of exactly 20 already belongs to the second reward, and 99, beyond the sum of 60,
    // still gets the last.
    for (const auto& [draw, index] : {std::pair{19.9, 0}, {20, 1}, {50, 2}, {99, 2}})
        EXPECT_EQ(Roll::PickFiller(rewards, draw), &rewards[index]) << draw;
    EXPECT_EQ(Roll::PickFiller({}, 0), nullptr);
}

TEST(Item3D, FindsModelsWhateverTheirSpelling) {
    const QStringList templates{"AK47_Default", "M9_Bayonet", "Bayonet_Default"};
    EXPECT_THAT(Item3D::FindModels(templates, "ak-47"), ElementsAre("AK47_Default"));
    // Case and punctuation do not matter, but a name that merely ends in the word, such as
    // "M9_Bayonet", is no match.
    EXPECT_THAT(Item3D::FindModels(templates, "bayonet"), ElementsAre("Bayonet_Default"));
}

}  // namespace
