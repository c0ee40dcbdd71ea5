#pragma once

#include "server/calls/Function.h"

namespace server {

/// "giftcardPayout" `{payout_id}`. The code goes into the owner's record, and nowhere else.
json::object ReserveGiftcard(Call& call);
json::object SendGiftcard(const OutsideCall& call);
json::object SettleGiftcard(Call& call, const json::object& order, const json::object& outcome);

}  // namespace server
