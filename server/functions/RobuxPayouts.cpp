/*
 * Pays out Robux by buying a gamepass of the user's, and helps to find that pass. Both tasks run
 * in three stages: a call checks the request and hands over an order, a Send function carries it
 * out through the fulfilment service, and a Settle function takes the result into a call again.
 * The order is all that passes from the first stage to the others, so it must hold whatever they
 * need.
 */
#include "server/functions/RobuxPayouts.h"

#include "server/Backend.h"
#include "server/fulfilment/Fulfilment.h"
#include "server/functions/Payouts.h"

namespace server {
namespace {

constexpr int kLongestId = 20;

// The price follows from the prize's own amount and the configured rate, not from the request. An
// item that yields no amount cannot be paid out.
int GamepassPriceOf(const Call& call, const Item& item) {
    const std::optional<int> amount = RobuxAmountOf(item);
    if (!amount) Refuse("ITEM_UNAVAILABLE");
    return GamepassPriceFor(*amount, Field<float>(call.Config(), "GamepassCreatorEarningsRate"));
}

/// The profile says only where the user wants the Robux to go; how many is never taken from it.
void RequireOwnPass(const Call& call, const QString& sellerId) {
    const json::object& remoteConfig = call.backend.content.Of(call.edition).remoteConfig;
    // The check applies unless the config switches it off.
    if (!Field<bool>(remoteConfig, "RobuxPayoutCheckCreator", true)) return;
    if (sellerId != call.tx.Profile(call.caller.uid).robloxUserId) Refuse("ROBUX_PAYOUT_WRONG_GAMEPASS_ID_OR_URL");
}

}  // namespace

json::object StartGamepassSearch(Call& call) {
    const int price = call.args.Positive("price");
    if (call.caller.IsGuest()) Refuse("SIGN_IN_TO_USE_THIS_FEATURE");
    const UserNode::UserManaged profile = call.tx.Profile(call.caller.uid);
    if (profile.robloxUserId.isEmpty()) Refuse("ROBLOX_FILL_NICKNAME");

    RequireFulfilment(call);
    return call.HandOver(ToJson(GamepassQuery{profile.robloxUserId, profile.robloxDisplayName, price}).as_object());
}

json::object SendGamepassSearch(const OutsideCall& call) {
    return ToJson(OpenFulfilment(call)->FindGamepass(FromJson<GamepassQuery>(call.order))).as_object();
}

json::object SettleGamepassSearch(Call&, const json::object&, const json::object& outcome) {
    // A search changes no record, so its outcome is the answer as it stands.
    return outcome;
}

json::object ReserveRobux(Call& call) {
    const Prize prize = FindPrize(call, IsRobux);
    RequireReady(prize);
    // The payout id travels along so that SettleRobux can find the prize again.
    const GamepassOrder order{.payoutId = prize.payoutId,
                              .assetId = call.args.Text("assetId", kLongestId),
                              .productId = call.args.Text("productId", kLongestId),
                              .sellerId = call.args.Text("sellerId", kLongestId),
                              .price = GamepassPriceOf(call, prize.item)};
    // The pass is bought at the server's price, so an app that reckoned with another one is
    // stopped before anything is reserved.
    if (call.args.Get<int>("price") != order.price) Refuse("ROBUX_PAYOUT_WRONG_GAMEPASS_PRICE_SERVER");
    RequireOwnPass(call, order.sellerId);

    // After the checks, so that a refused request leaves the prize as it was, and before the
    // hand-over, so that no purchase starts on an unreserved prize.
    Reserve(call, prize);
    return call.HandOver(ToJson(order).as_object());
}

json::object SendRobux(const OutsideCall& call) {
    OpenFulfilment(call)->BuyGamepass(FromJson<GamepassOrder>(call.order));
    // Nothing to report, since SettleRobux takes the details of the pass from the order.
    return {};
}

json::object SettleRobux(Call& call, const json::object& order, const json::object&) {
    const auto bought = FromJson<GamepassOrder>(order);
    // Without an item to settle, nothing is marked and the call still succeeds.
    if (Item* item = EndReservation(call, bought.payoutId)) {
        MarkPaid(call, bought.payoutId, *item);
        item->payoutAccepted = item->gamepassPurchased = true;
        // These fields start out empty in GivePrize, and from here on tell which pass was bought
        // and for how much.
        item->gamepassAssetId = bought.assetId;
        item->gamepassProductId = bought.productId;
        item->gamepassPrice = bought.price;
    }
    return {};
}

}  // namespace server
