#include "server/functions/SkinPayouts.h"

#include <QRegularExpression>

#include "core/records/TradeLinks.h"
#include "server/Backend.h"
#include "server/fulfilment/Fulfilment.h"
#include "server/functions/Payouts.h"

namespace server {
namespace {

constexpr int kLongestLink = 2048;

bool IsPlausible(const Utils::TradeURLParams& params) {
    static const QRegularExpression partner(R"(\A[0-9]{1,20}\z)");
    static const QRegularExpression token(R"(\A[\w-]{1,64}\z)");
    return partner.match(params.partner).hasMatch() && token.match(params.token).hasMatch();
}

/// An offer that was neither accepted nor declined may be sent anew, as may one that was declined.
void RequireOfferAllowed(const Call& call, const Prize& prize) {
    if (prize.item.payoutAccepted) Refuse("ITEM_UNAVAILABLE");
    if (prize.state != PayoutState::PAYED_OUT) RequireReady(prize);

    const json::object& remoteConfig = call.backend.content.Of(call.edition).remoteConfig;
    const int timeout = Field<int>(remoteConfig, "PayoutRetryTimeout", kDefaultPayoutRetryTimeout);
    if (RetryWaitOf(prize.item, timeout, call.tx.Now()) > 0) Refuse("REQUEST_COOLDOWN");
}

/// The coins wait as a pending reward, which the app presents and claims.
void ExchangeForCoins(Call& call, const QString& payoutId, int coins) {
    UserNode::Data& user = call.User();
    const QString id = call.tx.NewId();
    user.lastTasks[id] = {
        .id = id, .prov = kResaleProvider, .offer = user.payouts.value(payoutId).name, .coins = coins};
    user.payouts.erase(payoutId);
}

/// Books what a refusal of the trade service means for the skin, and answers the tag for the user.
QString BookRefusal(Call& call, const QString& payoutId, Item& item, const QString& tag) {
    if (tag == "USER_NOT_AVAILABLE_TO_TRADE" && item.userTradeLockTs <= 0) item.userTradeLockTs = call.tx.Now();
    if (tag != "ITEM_MONEYBACK_TOAST") return tag;

    const bool offerIsOpen = item.payoutTimestamp > 0 && !item.payoutCancelled;
    if (offerIsOpen || item.moneybackAmount <= 0) return "ITEM_MONEYBACK_CONTACT_INFO";
    ExchangeForCoins(call, payoutId, item.moneybackAmount);
    return tag;
}

}  // namespace

json::object SetTradeUrl(Call& call) {
    const QString url = call.args.Text("tradeURL", kLongestLink);
    const auto params = Utils::GetTradeURLParams(url);
    if (!Utils::ValidateSteamTradeURL(url) || !params || !IsPlausible(*params)) Refuse("WRONG_TRADE_URL");
    call.User().tradeURL = Utils::CanonicalTradeURL(*params);
    return {};
}

json::object ReserveSkin(Call& call) {
    const Prize prize = FindPrize(call, IsSkin);
    if (!Utils::ValidateSteamTradeURL(call.User().tradeURL)) Refuse("FILL_TRADE_URL");
    RequireOfferAllowed(call, prize);

    Reserve(call, prize);
    const TradeOrder order{.uid = call.caller.uid,
                           .payoutId = prize.payoutId,
                           .itemName = prize.item.name,
                           .tradeURL = call.User().tradeURL,
                           .earlierOfferId = NoteOf(call.tx, call.caller.uid, prize.payoutId).offerId};
    return call.HandOver(ToJson(order).as_object());
}

json::object SendSkin(const OutsideCall& call) {
    try {
        return JsonObject({{"offerid", OpenFulfilment(call)->SendTradeOffer(FromJson<TradeOrder>(call.order))}});
    } catch (const Refusal& refusal) {
        return {{"error", refusal.what()}};  // an outcome too, since some refusals change the skin
    }
}

json::object SettleSkin(Call& call, const json::object& order, const json::object& outcome) {
    const QString payoutId = Field<QString>(order, "payoutId");
    Item* item = EndReservation(call, payoutId);
    if (!item) return outcome;
    if (const auto tag = TryField<QString>(outcome, "error")) {
        return JsonObject({{"error", BookRefusal(call, payoutId, *item, *tag)}});
    }
    call.tx.Set(PayoutNotesOf(call.caller.uid) / payoutId / "offerId", Field<QString>(outcome, "offerid"));
    MarkPaid(call, payoutId, *item);
    return outcome;
}

void CloseTradeOffer(Postback& postback) {
    const QString uid = postback.body.Text("uid");
    const QString payoutId = postback.body.Text("payoutId");
    const bool accepted = postback.body.Get<bool>("accepted");

    const PayoutNote note = NoteOf(postback.tx, uid, payoutId);
    if (note.offerId != postback.body.Text("offerId")) {
        if (note.reserved) throw Conflict("This offer is not booked yet");
        return;  // it has been replaced, or its user has gone
    }
    Item* item = postback.tx.User(uid).payouts.find(payoutId);
    if (!item || item->payoutAccepted) return;
    item->payoutAccepted = accepted;
    item->payoutCancelled = !accepted;
}

json::object SellSkin(Call& call) {
    const Prize prize = FindPrize(call, IsSkin);
    const int price =
        SellPriceOf(prize.item, prize.state, TryField<SkinsResalesConfig>(call.Config(), "SkinsResalesConfig"));
    if (price == 0 || price != call.args.Get<int>("amount")) Refuse("OPTION_NOT_AVAILABLE");
    ExchangeForCoins(call, prize.payoutId, price);
    return {};
}

}  // namespace server
