/*
 * Buys from the two shops, each of which exists in one edition only, so each test skips itself in
 * the other. Both check the screen against the server's own record of coins and payouts, and both
 * change the server's data while the app is running to see the open page follow. A purchase counts
 * as finished once the popup with the inventory is open.
 */
#include "core/records/PayoutRules.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/navigation/TabSwitch.h"
#include "store/market/Market.h"
#include "tests/tour/support/Tour.h"

namespace {

// Goes from a place in the displayed list to the entry behind it in the full market table.
// Searching, sorting and filtering change what a place refers to, so Row(0) may be another item
// after each of them.
const MarketTable::Entry& Row(int row) {
    return *Market::GetMarketItems()->At(Market::Get().list()->rows()->Rows().at(row).entry);
}

bool ShowsInventory() {
    return PopupSwitch::GetOpenedName() == "OptionsPopup";
}

}  // namespace

TEST_P(Tour, SkinMarket) {
    if (IsRobux()) GTEST_SKIP() << "This edition has no market";
    SignIn();
    GiveCoins(12'000);
    Tap("SkinsTabButton");
    Tap("MarketButton");
    Item("Products/TileButton");
    Shot("market", 3);

    // The hash is kept by value, because the new price may move the item to another row.
    const QString repriced = Row(0).hash;
    World().OperatorWrite("Market/SearchMetadata/" + repriced.toStdString(), "0.309");
    server::TestUser rival = World().Guest();
    // The rival gets exactly the price of the second row and buys it, so that the user's tile for
    // it must become disabled.
    World().GiveCoins(rival, Row(1).item.price);
    rival.Call("purchaseMarketItem",
               JsonObject({{"itemHash", Row(1).hash}, {"price", Row(1).item.price}, {"tradeLockTs", 0}}));
    Shot("market-live");
    EXPECT_EQ(Item(repriced + "/Price").property("markup").toString(), "777 <sprite=0>");
    EXPECT_FALSE(Item(Row(1).hash + "/TileButton").isEnabled());

    Type("SearchField", "no such skin");
    Item("Market/Notice");
    Shot("market-no-match");
    Tap("ClearButton");
    Type("SearchField", "ember");
    Tap("SortButton");
    Shot("market-search", 3);

    Tap("FiltersButton");
    Drag("HighHandle", {-170, 0});
    Drag("LowHandle", {100, 0});
    Tap("Battle-Scarred");
    Tap("Consumer Grade");
    Tap("TradeLock");
    Shot("market-filters");
    Tap("ApplyButton");
    Tap("SortButton");
    Shot("market-filtered", 2);
    const MarketSettingsData& settings = *MarketSettings::GetSettings();
    // Two drags and three taps are expected to add up to four filters, so gestures and filters do
    // not match one to one.
    EXPECT_EQ(settings.GetActiveFiltersCount(), 4);
    EXPECT_GT(settings.minPrice, 0);
    EXPECT_LT(settings.maxPrice, 20'000);
    // Copied before the purchase, since the row may be gone afterwards while name and price are
    // still compared. At a price of 500, the server should hold 11'500 coins.
    const MarketItem chosen = Row(0).item;
    EXPECT_EQ(chosen.name, "Ember Storm");
    EXPECT_LE(chosen.price, Row(1).item.price);

    Tap(Row(0).hash + "/TileButton");
    Shot("market-item");
    Tap("MarketPurchasePopup/BuyButton");
    Shot("market-confirm");
    Tap("ConfirmButton");
    WaitUntil(ShowsInventory);
    Item("Inventory/TileButton");
    Shot("market-bought");
    EXPECT_EQ(ServerData().coins, 12'000 - chosen.price);
    EXPECT_EQ(ServerData().payouts.front().second.name, chosen.AsPrize().name);
}

TEST_P(Tour, RobuxShop) {
    if (!IsRobux()) GTEST_SKIP() << "This edition has no Robux shop";
    SignIn();
    GiveCoins(12'000);
    Tap("RobuxTabButton");
    Hold("RobuxShop/Plus", 1.2);
    Shot("shop");
    Tap("RobuxShop/BuyButton");
    Shot("shop-confirm");
    Tap("InfoPopup/Button1");
    WaitUntil(ShowsInventory);
    Tap("OptionsPopup/ExitButton");
    EXPECT_GT(RobuxAmountOf(ServerData().payouts.front().second), 100);

    ScrollTo("robux-4500");
    Shot("shop-giftcards", 4);
    Tap("robux-800/BuyButton");
    Shot("shop-giftcard-confirm");
    Tap("InfoPopup/Button1");
    WaitUntil(ShowsInventory);
    ScrollTo("Inventory/TileButton#1");
    Shot("shop-bought", 4);
    // The second purchase is looked up at the back of the payouts, as the front still holds the
    // first.
    EXPECT_EQ(ServerData().payouts.back().second.name, "800 Robux Giftcard");
    Tap("OptionsPopup/ExitButton");

    World().OperatorWrite("RobuxShopConfig/isActive", false);
    ScrollTo("PromoTile");
    Shot("shop-closed", 4);
    Tap("PromoTile");
    WaitUntil([] { return TabSwitch::IsOpened("TasksTab"); });
}
