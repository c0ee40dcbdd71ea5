/*
 * Finds, reserves and marks the prizes that the payout functions hand out. `FindPrize` checks a
 * prize and `Reserve` blocks it while the order is outside; `EndReservation` frees it again,
 * whether the order succeeded or not, and `MarkPaid` records a success.
 */
#include "server/functions/Payouts.h"

#include "server/fulfilment/Fulfilment.h"
#include "server/functions/PayoutsFeed.h"

namespace server {

Path PayoutNotesOf(const QString& uid) {
    return Path("Private/Payouts") / uid;
}

// A prize without a note counts as unreserved, with no feed entry.
PayoutNote NoteOf(Transaction& tx, const QString& uid, const QString& payoutId) {
    return tx.Find<PayoutNote>(PayoutNotesOf(uid) / payoutId).value_or(PayoutNote{});
}

Prize FindPrize(Call& call, bool (*isOfKind)(const Item&)) {
    const QString payoutId = call.args.Text("payout_id");
    if (call.caller.IsGuest()) Refuse("SIGN_IN_TO_USE_THIS_FEATURE");

    const Item* item = call.User().payouts.find(payoutId);
    if (!item || !isOfKind(*item) || !IsEligibleFor(*item, call.edition)) Refuse("ITEM_UNAVAILABLE");
    if (NoteOf(call.tx, call.caller.uid, payoutId).reserved) Refuse("PAYOUT_MULTIPLE_CALLS");
    if (AwaitsVerification(*item)) Refuse("PAYOUT_LOCKED");

    const auto periods = PayoutPeriods::From([&](const char* key) { return Field<int>(call.Config(), key); });
    const PayoutState state = StateOf(*item, call.edition, periods, call.tx.Now());
    if (state == PayoutState::EXPIRED) Refuse("ITEM_UNAVAILABLE");
    // The prize holds a copy of the item; changes to the record go through the pointer from
    // `EndReservation`.
    return {payoutId, *item, state};
}

void RequireReady(const Prize& prize) {
    if (prize.state == PayoutState::TRADE_LOCK) Refuse("OPTION_NOT_AVAILABLE");
    if (prize.state != PayoutState::READY_TO_PAYOUT) Refuse("ITEM_UNAVAILABLE");
}

void Reserve(Call& call, const Prize& prize) {
    RequireFulfilment(call);
    // Writes this one field, so the note's offer and feed entry stay.
    call.tx.Set(PayoutNotesOf(call.caller.uid) / prize.payoutId / "reserved", true);
}

Item* EndReservation(Call& call, const QString& payoutId) {
    // Checked before the write, which would otherwise leave a note for a removed user.
    if (!call.tx.HasUser(call.caller.uid)) return nullptr;
    call.tx.Set(PayoutNotesOf(call.caller.uid) / payoutId / "reserved", false);
    return call.User().payouts.find(payoutId);
}

void ReleasePrize(Call& call, const json::object& order) {
    EndReservation(call, Field<QString>(order, "payoutId"));
}

void MarkPaid(Call& call, const QString& payoutId, Item& item) {
    // Tested before the stamp below is set, so that a prize paid out again gets no second feed
    // entry.
    if (item.payoutTimestamp <= 0) {
        call.tx.Set(PayoutNotesOf(call.caller.uid) / payoutId / "feedEntry", AddToFeed(call, item));
    }
    item.payoutTimestamp = call.tx.Now();
    item.payoutCancelled = false;
}

void ForgetPayouts(Transaction& tx, const QString& uid) {
    // The notes hold the keys of the feed entries, so they are read before they are removed.
    for (const auto& [payoutId, note] : tx.Children<PayoutNote>(PayoutNotesOf(uid))) {
        if (!note.feedEntry.isEmpty()) RemoveFromFeed(tx, note.feedEntry);
    }
    tx.Remove(PayoutNotesOf(uid));
}

}  // namespace server
