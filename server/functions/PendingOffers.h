#pragma once

// Offers that a user has started and that have not been credited, for the help with missing coins.

#include "server/calls/Function.h"
#include "server/postbacks/Postback.h"

namespace server {

/// The postback `{id, uid, provider, offer, coins?, icon?, url?, device?, forceOnTop?}`. The first start counts.
void RecordOfferStart(Postback& postback);

/// For an offer that its provider has credited.
void ForgetOfferStart(Transaction& tx, const QString& uid, const QString& provider, const QString& offer);

/// "getPendingOffers": `{device}`.
json::object GetPendingOffers(Call& call);

}  // namespace server
