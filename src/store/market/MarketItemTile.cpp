/*
 * Redraws a tile whenever the list ticks, and opens the purchase popup for its item when it is
 * clicked.
 */
#include "store/market/MarketItemTile.h"

#include "store/market/Market.h"
#include "store/market/MarketPurchasePopup.h"

MarketItemTile::MarketItemTile() {
    if (const auto* list = MarketProductsList::instance)
        connect(list, &MarketProductsList::ticked, this, &MarketItemTile::Draw);
}

void MarketItemTile::Button() {
    const MarketItem* item = Market::GetMarketItems()->Find(hash());
    // A sold item is no longer found, so its tile ignores clicks.
    if (!item) return;
    Analytics::Report("marketItemTileClicked", DescribeMarketItem(hash(), *item));
    MarketPurchasePopup::Setup(hash());
}
