/*
 * Sells market items, Robux and gift cards for coins. Each purchase function looks up the product
 * and its price in the server's own data and builds the prize. Sell then compares that price with
 * the one the user saw, takes the coins and files the prize, so a new kind of product needs only
 * its own lookup.
 */
#include "server/functions/Purchases.h"

#include "core/records/Giftcards.h"
#include "core/records/MarketItem.h"
#include "core/records/Shops.h"
#include "server/Backend.h"
#include "server/functions/Prizes.h"

namespace server {
namespace {

constexpr auto kRobuxColor = "#52E240";

const EditionContent& ContentOf(const Call& call) {
    return call.backend.content.Of(call.edition);
}

RobuxShopFiltersConfig FiltersOf(const Call& call) {
    return Field<RobuxShopFiltersConfig>(ContentOf(call).remoteConfig, "RobuxShopFiltersConfig");
}

// The common last step of the purchases. `pause` names both the config key of the waiting time and
// the key under which the user's last purchase is kept.
json::object Sell(Call& call, Item prize, qint64 price, const PurchasePause& pause) {
    // A price that the operator left out must not give the prize away.
    if (price <= 0) Refuse("MARKET_PRODUCT_NOT_FOUND");
    if (call.args.Get<qint64>("price") != price) Refuse("MARKET_PRODUCT_WRONG_PRICE");
    const int seconds = Field(call.Config(), pause.configKey, PurchasePause::kDefaultSeconds);
    // A second request within the pause is refused, so that a double tap does not buy twice.
    if (pause.SecondsLeft(call.User(), seconds, call.tx.Now()) > 0) Refuse("MARKET_PRODUCT_MULTIPLE_PURCHASE");

    call.Debit(price);
    call.User().purchases[pause.purchaseKey] = call.tx.Now();
    // Coins become dollars: 500 coins at a rate of 1000 are 0.5. Without a positive rate, the
    // price that the prize came with stays.
    if (const float rate = Field<float>(call.Rules(), "CoinsPerDollar"); rate > 0) prize.price = float(price) / rate;
    return JsonObject({{"payout_id", GivePrize(call.tx, call.caller.uid, std::move(prize))}});
}

}  // namespace

json::object PurchaseMarketItem(Call& call) {
    const QString hash = call.args.Text("itemHash");
    const EditionContent& content = ContentOf(call);
    // A config that names no mode counts as a closed market.
    if (Field<QString>(content.remoteConfig, "MarketActiveMode", "NONE").toUpper() == "NONE")
        Refuse("OPTION_NOT_AVAILABLE");

    const Path node = Path(kMarketListingsNode) / hash;
    const MarketHashInfo* info = content.marketDictionary.find(hash);
    // An unknown hash is no product at all, while a known one without a listing is sold out.
    if (!info) Refuse("MARKET_PRODUCT_NOT_FOUND");
    const auto listing = MarketListing::Parse(call.tx.Get(node));
    if (!listing) Refuse("MARKET_INFO_ITEM_SOLD_OUT");
    // The user agreed to a trade lock as well as to a price, so a changed lock is refused like a
    // changed price.
    if (call.args.Get<int>("tradeLockTs") != listing->lockTs) Refuse("MARKET_PRODUCT_WRONG_PRICE");

    // Sell can still refuse after this, so the removal has to stay part of the call's transaction.
    call.tx.Remove(node);
    return Sell(call, MarketItem(*info, *listing).AsPrize(), listing->price, PurchasePause::OfMarketItem(hash));
}

json::object PurchaseRobux(Call& call) {
    const int amount = call.args.Positive("amount");
    const auto shop = FromJson<RobuxShopConfig>(call.tx.Get("RobuxShopConfig"));
    // Both the shop's own record and the edition's remote config must allow the sale.
    if (!shop.isActive || !FiltersOf(call).robuxPurchaseActive) Refuse("OPTION_NOT_AVAILABLE");
    if (amount < shop.minAmount || amount > shop.maxAmount) Refuse("MARKET_PRODUCT_WRONG_PRICE");

    // The amount stands in the name, such as "400 Robux", and nowhere else in the prize, so a
    // payout depends on this form.
    const Item prize{.name = QString::number(amount) + " Robux",
                     .spriteURL = "resources://art/robux",
                     .color = kRobuxColor,
                     .payoutType = "robux"};
    // The pause knows no amount, so buying 100 and then 200 Robux falls under the same one.
    return Sell(call, prize, shop.CostOf(amount), PurchasePause::OfRobux());
}

json::object PurchaseGiftcard(Call& call) {
    const QString service = call.args.Text("serviceName");
    const QString id = call.args.Text("hash");
    const auto card = call.tx.Find<ShopGiftcard>(Path("GiftcardShop") / service / id);
    if (service != "Roblox" || !card || !card->data) Refuse("MARKET_PRODUCT_NOT_FOUND");
    if (!FiltersOf(call).SellsGiftcard(card->currencyValue)) Refuse("OPTION_NOT_AVAILABLE");

    Item prize{.name = QString::number(card->currencyValue) + ' ' + card->currencyName + " Giftcard",
               .spriteURL = "resources://art/giftcard",
               .color = kRobuxColor,
               .payoutType = "giftcard"};
    const GiftcardBonus bonus = call.tx.Children<GiftcardBonus>("GiftcardsBonuses").value(card->data->bonusID);
    // Once the bonus has expired, the card is still sold, but without it.
    if (call.tx.Now() < bonus.expireTs) {
        prize.bonusName = bonus.bonusName;
        prize.bonusSpriteURL = bonus.bonusSpriteURL;
    }
    return Sell(call, prize, card->data->price, PurchasePause::OfGiftcard(id));
}

}  // namespace server
