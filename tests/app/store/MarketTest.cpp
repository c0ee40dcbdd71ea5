/*
 * Drives the skin market of a running app against the test server: browsing, search, filters, a
 * failed download and purchases. A test signs in and opens the page, changes listings by writing
 * to the server's database, and reads what the tiles, popups and toasts then show. App time moves
 * through the fixture's Advance, Skip and waits, so a test decides what falls between two taps.
 * Rows point into the entries of the shared Market object, so the page has to be loaded before
 * they are read.
 */
#include "shell/navigation/PopupSwitch.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "store/cases/SkinsTab.h"
#include "store/market/Market.h"
#include "store/market/MarketFiltersPopup.h"
#include "store/market/MarketItemTile.h"
#include "store/market/MarketPurchasePopup.h"
#include "store/payouts/SellPurchaseConfirmPopup.h"
#include "tests/app/support/AppTest.h"

using namespace std::chrono_literals;

namespace {

class MarketTest : public AppTest {
protected:
    static void ShowPage() {
        TabSwitch::StaticOpen("SkinsTab");
        SkinsTab::MarketButtonStatic();
    }
    // Coins come before the page, because the default price filter is worked out from the balance.
    void OpenMarket(int coins = 0) {
        SignIn();
        if (coins > 0) GiveCoins(coins);
        ShowPage();
        WaitUntil([] { return !Market::Get().loading(); });
    }

    static const std::vector<MarketRow>& Rows() { return Market::Get().list()->rows()->Rows(); }
    static const MarketTable::Entry& Row(int row) { return *Market::GetMarketItems()->At(Rows().at(row).entry); }
    void List(const QString& hash, const json::value& listing) {
        World().OperatorWrite("Market/SearchMetadata/" + hash.toStdString(), listing);
        Advance(0.1);
    }
    /// Lists the first row's item for 1000 coins and opens its popup.
    QString OpenItem() {
        const QString hash = Row(0).hash;
        // The price follows the dot in hexadecimal: 0x3e8 is 1000, and the 0.3e9 used further down
        // is 1001.
        List(hash, "0.3e8");
        MarketPurchasePopup::Setup(hash);
        Advance(1);
        return hash;
    }
    void Confirm() {
        SellPurchaseConfirmPopup::Get().ConfirmButton();
        // The blocker goes away both after an answer and after a failed call, so this also serves
        // the tests that stop the server.
        WaitUntil([] { return !UIBlocker::IsVisible(); });
        Advance(1);
    }
};

}  // namespace

TEST_F(MarketTest, ATileFollowsItsListingButKeepsItsPlaceUntilARefresh) {
    OpenMarket();
    const auto rows = Rows();
    EXPECT_GT(rows.size(), 300u);
    MarketItemTile tile;
    int pulses = 0;
    QObject::connect(&tile, &MarketItemTile::priceUpdated, [&] { ++pulses; });
    // The tile is bound twice on purpose. The single pulse expected below shows that binding sends
    // none and that one listing change is not announced twice.
    tile.SetEntry(rows[1].entry);
    tile.SetEntry(rows[0].entry);
    const QString label = tile.featuredText();
    EXPECT_THAT(label, testing::AnyOf("Great deal", "Popular"));

    // A lock of 90 seconds reads as "01m" and hides the featured label. Skipping 91 seconds ends
    // it, and the same label returns.
    List(tile.hash(), ToJson(MarketListing{Server().Now() + 90, 7}.Text()));
    EXPECT_EQ(tile.priceText(), "7 <sprite=0>");
    EXPECT_EQ(pulses, 1);
    EXPECT_TRUE(tile.tradeLockText().startsWith("01m"));
    EXPECT_EQ(tile.featuredText(), "");
    Skip(91s);
    EXPECT_EQ(tile.tradeLockText(), "");
    EXPECT_EQ(tile.featuredText(), label);

    List(tile.hash(), nullptr);
    EXPECT_EQ(tile.priceText(), "Sold");
    tile.Button();
    EXPECT_FALSE(PopupSwitch::IsAnyOpened());
    EXPECT_TRUE(Rows() == rows);
    // The sold row stays in the list until the sort changes, which rebuilds the rows and drops it.
    MarketSettings::Get().ToggleSort();
    EXPECT_EQ(Rows().size(), rows.size() - 1);
}

TEST_F(MarketTest, TheSearchWaitsForAPauseAndIsReportedWhenTypingEnds) {
    OpenMarket();
    const size_t all = Rows().size();
    MarketSettings& toolbar = MarketSettings::Get();
    toolbar.SetTyping(true);
    // The edits are 0.2 seconds apart and the rows do not change for 0.6 seconds, so an edit
    // restarts the wait. The extra 0.1 makes 0.3 seconds since the last edit, and the search has
    // run.
    for (const char* typed : {"c", "cap", "capsule"}) {
        toolbar.SearchOnEdit(typed);
        Advance(0.2);
        EXPECT_EQ(Rows().size(), all);
    }
    Advance(0.1);
    EXPECT_EQ(Rows().size(), 3u);

    toolbar.SearchOnEdit("capsules");
    Advance(1);
    EXPECT_TRUE(Market::Get().list()->noItems());
    EXPECT_TRUE(Events("marketSearchTerm").empty());
    toolbar.SetTyping(false);
    Advance(0.1);
    ASSERT_EQ(Events("marketSearchTerm").size(), 1u);
    EXPECT_EQ(Events("marketSearchTerm")[0].at("search_term"), "capsules");
}

TEST_F(MarketTest, FiltersStartFromTheBalanceAndApplyWhenThePopupCloses) {
    serverOptions.remoteConfig["MarketDefaultPriceFilterMultiplier"] = 2;
    OpenMarket(1250);
    const MarketSettingsData& settings = *MarketSettings::GetSettings();
    // The limit is the balance times the multiplier: 1250 * 2 = 2500. At 0.1 the result is raised
    // to 1000, and at 73 there is no limit at all.
    EXPECT_EQ(settings.maxPrice, 2500);
    EXPECT_EQ(MarketSettings::Get().filtersText(), "Filters (1)");
    EXPECT_EQ(MarketSettingsData(0.1f).maxPrice, 1000);
    EXPECT_EQ(MarketSettingsData(73).maxPrice, MarketSettingsData::kNoMaxPrice);

    const size_t before = Rows().size();
    MarketFiltersPopup& popup = MarketFiltersPopup::Get();
    MarketSettings::FiltersButton();
    EXPECT_EQ(popup.maxPriceText(), "2530 <sprite=0>");
    for (const QString& name : Utils::GetAllConditions()) popup.ToggleButtonCallback(name);
    // The reference shows the toggles at once, while the rows wait until the popup is closed.
    EXPECT_EQ(settings.conditions, QList{kOtherCondition});
    Advance(1);
    EXPECT_EQ(Rows().size(), before);
    PressBack();
    EXPECT_EQ(Rows().size(), 6u);

    MarketSettings::Get().ToggleSort();
    MarketSettings::FiltersButton();
    popup.Reset();
    popup.Apply();
    EXPECT_EQ(settings.GetActiveFiltersCount(), 0);
    // Reset clears the filters, including the price limit, but leaves the sort mode chosen before.
    EXPECT_EQ(settings.sortMode, MarketSettingsData::SortMode::PRICE_HIGH_FIRST);
    EXPECT_GT(Rows().size(), before);
}

TEST_F(MarketTest, AFailedDownloadCanBeTriedAgain) {
    SignIn();
    // Stopping after the sign-in makes the market download the part that fails.
    Server().Stop();
    ShowPage();
    WaitUntil([] { return ConnectionErrorPopup::Get().IsActive(); });
    EXPECT_FALSE(Market::Get().loading());
    Server().Restart();
    ConnectionErrorPopup::Get().RetryButton();
    WaitUntil([] { return !Rows().empty(); });
}

TEST_F(MarketTest, APurchaseIsCheckedAndThenSendsThePriceOfTheTap) {
    OpenMarket(999);
    MarketPurchasePopup& popup = MarketPurchasePopup::Get();
    const QString hash = OpenItem();
    EXPECT_EQ(popup.buyOpacity(), 0.5f);
    popup.Purchase();
    EXPECT_EQ(Toast(), Translator::Translate(TTag::NOT_ENOUGH_COINS));

    // 999 + 2001 = 3000 coins, enough for either price.
    GiveCoins(2001);
    popup.Purchase();
    // The price rises between the tap and the confirmation. The purchase still carries 1000, so
    // the server takes nothing, and the next tap sends 1001: 3000 - 1001 = 1999.
    List(hash, "0.3e9");
    Confirm();
    EXPECT_EQ(ServerData().coins, 3000);
    EXPECT_EQ(popup.item()->priceText(), "1001 <sprite=0>");

    popup.Purchase();
    Confirm();
    EXPECT_EQ(ServerData().coins, 1999);
    EXPECT_EQ(PopupSwitch::GetOpenedName(), "OptionsPopup");
    // The attempt refused for lack of coins is not counted as initiated.
    EXPECT_EQ(Events("marketPurchaseInitiated").size(), 2u);
    EXPECT_EQ(Events("marketPurchaseCompleted").size(), 1u);

    // One purchase a day is allowed. After 23 hours less 30 seconds, a little under 1 hour and 30
    // seconds remains, shown as "01h 00m".
    Skip(23h - 30s);
    OpenItem();
    popup.Purchase();
    Advance(1);
    EXPECT_THAT(Toast().toStdString(), testing::HasSubstr("01h 00m"));
    List(hash, nullptr);
    popup.Purchase();
    Advance(1);
    EXPECT_EQ(Toast(), Translator::Translate(TTag::MARKET_INFO_ITEM_SOLD_OUT));
}

TEST_F(MarketTest, APurchaseWithoutAnAnswerFreesTheScreenAndAsksAnew) {
    serverOptions.remoteConfig["MarketPurchaseRecommendedAction"] = {{"buttonAction", {{"type", "unknown"}}}};
    OpenMarket(1000);
    OpenItem();
    EXPECT_FALSE(MarketPurchasePopup::Get().recommendedTask()->IsActive());
    MarketPurchasePopup::Get().Purchase();
    // The server stops while the confirmation is open, so the call itself goes unanswered. Retry
    // shows the confirmation again, and one payout exists in the end.
    Server().Stop();
    Confirm();
    ASSERT_TRUE(ConnectionErrorPopup::Get().IsActive());

    Server().Restart();
    ConnectionErrorPopup::Get().RetryButton();
    WaitUntil([] { return SellPurchaseConfirmPopup::Get().isVisible(); });
    Confirm();
    EXPECT_EQ(ServerData().payouts.size(), 1u);
}
