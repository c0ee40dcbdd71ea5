/*
 * Pays out a gift card in three steps: reserve the prize and hand over its order, have the code
 * issued outside, then store it with the prize.
 */
#include "server/functions/GiftcardPayouts.h"

#include "server/fulfilment/Fulfilment.h"
#include "server/functions/Payouts.h"

namespace server {

json::object ReserveGiftcard(Call& call) {
    const Prize prize = FindPrize(call, IsGiftcard);
    RequireReady(prize);
    Reserve(call, prize);
    return call.HandOver(ToJson(GiftcardOrder{prize.payoutId, prize.item.name}).as_object());
}

json::object SendGiftcard(const OutsideCall& call) {
    return JsonObject({{"code", OpenFulfilment(call)->IssueGiftcard(FromJson<GiftcardOrder>(call.order))}});
}

json::object SettleGiftcard(Call& call, const json::object& order, const json::object& outcome) {
    const QString payoutId = Field<QString>(order, "payoutId");
    // Without the user or the prize nothing is marked. Otherwise the reservation ends in the same
    // transaction that stores the code.
    if (Item* item = EndReservation(call, payoutId)) {
        MarkPaid(call, payoutId, *item);
        item->code = Field<QString>(outcome, "code");
        item->payoutAccepted = true;
    }
    return {};
}

}  // namespace server
