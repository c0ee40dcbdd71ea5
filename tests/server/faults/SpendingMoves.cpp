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
    const bool forRewarded = logic.dailyForRewarded && player.Below(2);
    if (forRewarded) player.Postback("ads", {{"placement", "CaseForRewarded"}});
    const auto answer = player.Call("openCase", JsonObject({{"caseID", logic.caseID}, {"forRewarded", forRewarded}}));
    if (!answer) return;

    const Reward& reward = logic.items.at(Field<int>(*answer, "rewardIndex"));
    player.books.coins += (reward.type == "coins" ? reward.amount : 0) - (forRewarded ? 0 : logic.price);
    player.books.prizes += IsItemReward(reward);
    if (!CanBeMultiplied(reward) || player.Below(2)) return;

    player.Postback("ads", {{"placement", "CaseRewardMultiply"}});
    const auto multiplied = player.Call("multiplyReward");
    if (!multiplied || reward.type != "coins") return;
    player.books.coins +=
        MultipliedAmount(reward.amount, Field<float>(*multiplied, "rewardMultiplier")) - reward.amount;
}

std::optional<std::pair<QString, Item>> AnyUnpaid(Player& player, bool (*isOfKind)(const Item&)) {
    return player.AnyOf(player.data.payouts, [&](const Item& item) {
        return isOfKind(item) && item.payoutTimestamp <= 0 && item.raffled.isEmpty();
    });
}

void WithdrawSkin(Player& player) {
    player.Call("setTradeUrl", {{"tradeURL", "https://steamcommunity.com/tradeoffer/new/?partner=1&token=a"}});
    const auto skin = AnyUnpaid(player, IsSkin);
    const auto sent = skin ? player.Call("itemPayout", {{"payout_id", ToJson(skin->first)}}) : std::nullopt;
    if (!sent) return;
    ++player.table.deliveries;
    player.Postback("trades",
                    {{"payoutId", ToJson(skin->first)}, {"offerId", sent->at("offerid")}, {"accepted", true}});
}

void SellSkin(Player& player) {
    const auto skin = AnyUnpaid(player, IsSkin);
    if (!skin) return;
    const auto config = TryField<SkinsResalesConfig>(player.Config(), "SkinsResalesConfig");
    const int price = SellPriceOf(skin->second, PayoutState::READY_TO_PAYOUT, config);
    if (!player.Call("itemResale", JsonObject({{"payout_id", skin->first}, {"amount", price}}))) return;
    --player.books.prizes;
    ++player.books.tasks;
}

void RevealGiftcard(Player& player) {
    const auto card = AnyUnpaid(player, IsGiftcard);
    if (card && player.Call("giftcardPayout", {{"payout_id", ToJson(card->first)}})) ++player.table.deliveries;
}

void WithdrawRobux(Player& player) {
    const auto robux = AnyUnpaid(player, IsRobux);
    if (!robux) return;
    const float rate = Field<float>(player.Config(), "GamepassCreatorEarningsRate");
    const int price = GamepassPriceFor(RobuxAmountOf(robux->second).value(), rate);
    const std::string name = player.NewName().substr(0, 16);
    const json::object offer{{"username", name}, {"name", "VIP"}, {"price", price}};
    const auto id = Field<QString>(player.Send("POST", "/sandbox/roblox/gamepasses", offer).Ok().Object(), "id");
    const json::object pass =
        player.Send("GET", "/sandbox/roblox/v1/game-pass/" + id.toStdString() + "/game-pass-product-info")
            .Ok()
            .Object();
    const std::string seller = JsonText(pass.at("Creator").at("Id"));
    player.Send("PUT", "/v1/db/Users/" + player.uid + "/userManaged",
                {{"robloxUserId", seller}, {"robloxDisplayName", name}});

    player.Call("findRobuxGamepass", {{"price", price}});
    const json::object order = JsonObject({{"payout_id", robux->first},
                                           {"assetId", id},
                                           {"productId", JsonText(pass.at("ProductId"))},
                                           {"sellerId", seller},
                                           {"price", price}});
    if (player.Call("robuxPayout", order)) ++player.table.deliveries;
}

void Buy(Player& player, const char* function, int64_t price, json::object arguments) {
    arguments["price"] = price;
    if (!player.Call(function, std::move(arguments))) return;
    player.books.coins -= int(price);
    ++player.books.prizes;
}

/// Everybody wants the same few listings.
void BuySkin(Player& player) {
    const auto listed = player.AnyChildOf("Market/SearchMetadata?first=4");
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
    const auto [id, value] = player.AnyChildOf("GiftcardShop/Roblox").value();
    const auto card = FromJson<ShopGiftcard>(value);
    if (card.data)
        Buy(player, "purchaseGiftcard", card.data->price, JsonObject({{"serviceName", "Roblox"}, {"hash", id}}));
}

void BuyTickets(Player& player) {
    const auto [id, raffle] = player.AnyChildOf(EditionNode("Raffles", player.edition).Text()).value();
    const int amount = 1 + player.Below(5);
    if (player.Call("buyRaffleTickets", JsonObject({{"raffle_id", id}, {"amount", amount}})))
        player.books.coins -= amount * FromJson<Raffle>(raffle).ticketCost;
}

}  // namespace

std::vector<Move> SpendingMoves() {
    return {OpenCase,   OpenCase,     OpenCase, BuySkin,        BuyRobux,     BuyGiftcard,
            BuyTickets, WithdrawSkin, SellSkin, RevealGiftcard, WithdrawRobux};
}

}  // namespace server
