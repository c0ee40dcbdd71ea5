#pragma once

// What all payouts share. A prize is reserved while its order is with the outside service, so that nothing else can
// pay it out or sell it meanwhile.

#include "core/records/PayoutRules.h"
#include "server/calls/Function.h"

namespace server {

/// What only the server knows of a prize's payout.
struct PayoutNote {
    bool reserved = false;
    QString offerId;    // the latest trade offer
    QString feedEntry;  // its key in the feed
};
BOOST_DESCRIBE_STRUCT(PayoutNote, (), (reserved, offerId, feedEntry))

Path PayoutNotesOf(const QString& uid);
PayoutNote NoteOf(Transaction& tx, const QString& uid, const QString& payoutId);

struct Prize {
    QString payoutId;
    Item item;
    PayoutState state;
};

/// The prize that "payout_id" names. Refuses a guest, a prize that is not of that kind and edition, and one that is
/// reserved, under review or expired.
Prize FindPrize(Call& call, bool (*isOfKind)(const Item&));
/// Refuses a prize that is trade-locked or has been paid out.
void RequireReady(const Prize& prize);

void Reserve(Call& call, const Prize& prize);
/// Ends the reservation, and answers the prize; null when its owner has gone meanwhile.
Item* EndReservation(Call& call, const QString& payoutId);
/// For a function whose refusal has nothing else to undo.
void ReleasePrize(Call& call, const json::object& order);

/// Stamps the payout, and shows a prize's first one in the feed.
void MarkPaid(Call& call, const QString& payoutId, Item& item);

/// Removes the user's notes and feed entries.
void ForgetPayouts(Transaction& tx, const QString& uid);

}  // namespace server
