#pragma once

// Robux are paid by buying a game pass that the user has put on sale.

#include "server/calls/Function.h"

namespace server {

/// "findRobuxGamepass" `{price}`, which answers a GamepassSearch.
json::object StartGamepassSearch(Call& call);
json::object SendGamepassSearch(const OutsideCall& call);
json::object SettleGamepassSearch(Call& call, const json::object& order, const json::object& outcome);

/// "robuxPayout" `{payout_id, productId, assetId, sellerId, price}`
json::object ReserveRobux(Call& call);
json::object SendRobux(const OutsideCall& call);
json::object SettleRobux(Call& call, const json::object& order, const json::object& outcome);

}  // namespace server
