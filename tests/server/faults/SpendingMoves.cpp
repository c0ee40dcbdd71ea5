/*
 * Plays the moves in which a simulated player spends: opening cases, buying, withdrawing and
 * selling. A move picks a target from what the player or the server lists, calls a server function
 * and, once it has an answer, enters the expected change in player.books. Prizes that ended go
 * into player.table with the way and the time they ended, beside a count of deliveries. A call
 * without an answer changes neither. SpendingMoves gives the list to draw from, while PayOutSkin
 * and the two-argument SellSkin also serve callers that have already chosen a prize.
 */
#include "core/records/CaseRules.h"
#include "core/records/Giftcards.h"
#include "core/records/MarketItem.h"
#include "core/records/PayoutRules.h"
#include "core/records/Shops.h"
#include "tests/server/faults/Player.h"

namespace server {
namespace {

void OpenCase(Player& player) {
    const auto cases = Field<std::vector<CaseLogic>>(player.Config(), "Cases");
    const CaseLogic& logic = cases[player.Below(cases.size())];
    // The coin is tossed only for a case that may be opened for an ad. The ad's postback then has
    // to go out before the opening that relies on it.
    const bool forRewarded = logic.dailyForRewarded && player.Below(2);
    if (forRewarded) player.Postback("ads", {{"placement", "CaseForRewarded"}});
    const auto answer = player.Call("openCase", JsonObject({{"caseID", logic.caseID}, {"forRewarded", forRewarded}}));
    if (!answer) return;

    // The server names the reward by its index alone, so the player looks it up in the config it
    // read. An index out of range throws.
    const Reward& reward = logic.items.at(Field<int>(*answer, "rewardIndex"));
    // One net sum: a case of price 100 that gives 30 coins books -70, and +30 when opened for an
    // ad. An item books the price and one more prize.
    player.books.coins += (reward.type == "coins" ? reward.amount : 0) - (forRewarded ? 0 : logic.price);
    player.books.prizes += IsItemReward(reward);
    if (!CanBeMultiplied(reward) || player.Below(2)) return;

    player.Postback("ads", {{"placement", "CaseRewardMultiply"}});
    const auto multiplied = player.Call("multiplyReward");
    if (!multiplied) return;
    // The offer is the user's latest, which another opening of theirs may have made meanwhile.
    const auto taken = BookedReward::Parse(Field<QString>(*multiplied, "lastCaseReward")).value();
    if (taken.type != "coins") return;
    // The opening has already booked the plain amount, so only the surplus is added: 30 coins
    // multiplied to 60 add 30.
    player.books.coins += MultipliedAmount(taken.amount, Field<float>(*multiplied, "rewardMultiplier")) - taken.amount;
}

// A prize qualifies while it has no payout time and has not been raffled. Another move may still
// end it before the server is asked, so callers must bear a refusal.
std::optional<std::pair<QString, Item>> AnyUnpaid(Player& player, bool (*isOfKind)(const Item&)) {
    return player.AnyOf(player.data.payouts, [&](const Item& item) {
        return isOfKind(item) && item.payoutTimestamp <= 0 && item.raffled.isEmpty();
    });
}

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// For a function that ends a prize when it says yes.
bool End(Player& player, const QString& payoutId, const std::string& how, const char* function,
         json::object arguments) {
    // Read before the call, because the answer may come well after the server acted. The record
    // thus holds the earliest time at which the prize can have ended.
    const int64_t askedAt = UnixNow();
    arguments["payout_id"] = ToJson(payoutId);
    if (!player.Call(function, std::move(arguments))) return false;
    player.table.Ended(player.uid, payoutId, {how, askedAt});
    return true;
}

// The trade URL is set first on each withdrawal, whether or not a skin is then found.
void WithdrawSkin(Player& player) {
    player.Call("setTradeUrl", {{"tradeURL", "https://steamcommunity.com/tradeoffer/new/?partner=1&token=a"}});
    if (const auto skin = AnyUnpaid(player, IsSkin)) PayOutSkin(player, skin->first);
}

void SellSkin(Player& player) {
    if (const auto skin = AnyUnpaid(player, IsSkin)) SellSkin(player, *skin);
}

// A revealed code counts as a delivery, and so do a trade offer and a game pass. A sale does not.
void RevealGiftcard(Player& player) {
    const auto card = AnyUnpaid(player, IsGiftcard);
    if (card && End(player, card->first, "code", "giftcardPayout", {})) ++player.table.deliveries;
}

// The prize is paid by buying a game pass from the player, so a pass at the right price must exist
// first. One price serves the pass, the search and the order.
void WithdrawRobux(Player& player) {
    const auto robux = AnyUnpaid(player, IsRobux);
    if (!robux) return;
    const float rate = Field<float>(player.Config(), "GamepassCreatorEarningsRate");
    const int price = GamepassPriceFor(RobuxAmountOf(robux->second).value(), rate);
    const std::string name = player.NewName().substr(0, 16);
    const json::object offer{{"username", name}, {"name", "VIP"}, {"price", price}};
    const auto id = Field<QString>(player.Send("POST", "/sandbox/roblox/gamepasses", offer).Ok().Object(), "id");
    // The order needs the product's and the seller's ids, which are read back from the new pass.
    const json::object pass =
        player.Send("GET", "/sandbox/roblox/v1/game-pass/" + id.toStdString() + "/game-pass-product-info")
            .Ok()
            .Object();
    // The ids travel as text, so a numeric 42 becomes "42".
    const std::string seller = JsonText(pass.at("Creator").at("Id"));
    // Enters the pass's creator as the player's own Roblox user, so that the seller in the order
    // and the user's account agree.
    player.Send("PUT", "/v1/db/Users/" + player.uid + "/userManaged",
                {{"robloxUserId", seller}, {"robloxDisplayName", name}});

    // The answer is not used: the order is built from the product info.
    player.Call("findRobuxGamepass", {{"price", price}});
    const json::object order = JsonObject(
        {{"assetId", id}, {"productId", JsonText(pass.at("ProductId"))}, {"sellerId", seller}, {"price", price}});
    if (End(player, robux->first, "game pass", "robuxPayout", order)) ++player.table.deliveries;
}

// The price the player saw goes along as an argument, and the same sum is booked. At 250, an
// answer books -250 coins and one prize; a refusal books nothing.
void Buy(Player& player, const char* function, int64_t price, json::object arguments) {
    arguments["price"] = price;
    if (!player.Call(function, std::move(arguments))) return;
    player.books.coins -= int(price);
    ++player.books.prizes;
}

/// Everybody wants the same few listings.
void BuySkin(Player& player) {
    const auto listed = player.AnyChildOf("Market/SearchMetadata?first=4");
    // An empty market or an entry that does not parse means no purchase.
    const auto listing = listed ? MarketListing::Parse(listed->second) : std::nullopt;
    if (listing)
        Buy(player, "purchaseMarketItem", listing->price,
            JsonObject({{"itemHash", listed->first}, {"tradeLockTs", listing->lockTs}}));
}

void BuyRobux(Player& player) {
    const auto shop = FromJson<RobuxShopConfig>(player.Read("RobuxShopConfig"));
    Buy(player, "purchaseRobux", shop.CostOf(shop.minAmount), {{"amount", shop.minAmount}});
}

void BuyGiftcard(Player& player) {
    // An empty shop throws here, whereas BuySkin passes over an empty market.
    const auto [id, value] = player.AnyChildOf("GiftcardShop/Roblox").value();
    const auto card = FromJson<ShopGiftcard>(value);
    if (card.data)
        Buy(player, "purchaseGiftcard", card.data->price, JsonObject({{"serviceName", "Roblox"}, {"hash", id}}));
}

void BuyTickets(Player& player) {
    const auto [id, raffle] = player.AnyChildOf(EditionNode("Raffles", player.edition).Text()).value();
    // One to five tickets. Three at a cost of 20 book -60 coins and no prize.
    const int amount = 1 + player.Below(5);
    if (player.Call("buyRaffleTickets", JsonObject({{"raffle_id", id}, {"amount", amount}})))
        player.books.coins -= amount * FromJson<Raffle>(raffle).ticketCost;
}

}  // namespace

// Does the work of End by itself, because it needs the offer's id from the answer. The postback
// then reports that very offer as accepted; its reply does not alter the result.
bool PayOutSkin(Player& player, const QString& payoutId) {
    const int64_t askedAt = UnixNow();
    const auto sent = player.Call("itemPayout", {{"payout_id", ToJson(payoutId)}});
    if (!sent) return false;
    player.table.Ended(player.uid, payoutId, {"trade offer", askedAt});
    ++player.table.deliveries;
    player.Postback("trades", {{"payoutId", ToJson(payoutId)}, {"offerId", sent->at("offerid")}, {"accepted", true}});
    return true;
}

bool SellSkin(Player& player, const std::pair<QString, Item>& skin) {
    const auto config = TryField<SkinsResalesConfig>(player.Config(), "SkinsResalesConfig");
    // Worked out from the player's config and sent as the amount, so it must follow the same rule
    // as the server's price.
    const int price = SellPriceOf(skin.second, PayoutState::READY_TO_PAYOUT, config);
    if (!End(player, skin.first, "sale", "itemResale", {{"amount", price}})) return false;
    // The proceeds come as a task, not as coins, so a prize gives way to a task in the books.
    --player.books.prizes;
    ++player.books.tasks;
    return true;
}

std::vector<Move> SpendingMoves() {
    // OpenCase stands three times among eleven, so an even draw takes it 3 times in 11. The list's
    // element type picks the SellSkin that takes a player alone.
    return {OpenCase,   OpenCase,     OpenCase, BuySkin,        BuyRobux,     BuyGiftcard,
            BuyTickets, WithdrawSkin, SellSkin, RevealGiftcard, WithdrawRobux};
}

}  // namespace server
