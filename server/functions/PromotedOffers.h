#pragma once

// The offers of the edition's rule "PromotedOffers", and how far each user has come in them.

#include "server/calls/Function.h"
#include "server/postbacks/Postback.h"

namespace server {

/// "getPromotedOffersList": `{offers}`, without those that the user has finished. Those that `offerIDs` names come
/// first. There are none behind a VPN, and multi-step offers only with `allow_cpe_offers`.
json::object GetPromotedOffersList(Call& call);

/// Notes the step, counted from 0, that a task's postback names with `offer_id` and `step`.
void RecordOfferStep(Postback& postback);

}  // namespace server
