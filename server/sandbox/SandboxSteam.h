#pragma once

// Stands in for Steam: every account number has a profile, and trade offers can be accepted or declined.

#include "server/fulfilment/Fulfilment.h"
#include "server/http/Message.h"

namespace server {

/// Answers the new offer's id.
QString MakeSandboxOffer(Transaction& tx, const TradeOrder& order);

/// `?steamID=`, which answers `{nick, avatar}`.
Response GetSteamProfile(Backend& backend, const Request& request);
/// The page on which the user answers an offer.
Response ShowTradeOffer(Backend& backend, const Request& request);
Response GetTradeOffer(Backend& backend, const Request& request);
/// `{accepted}`. The server hears of it by a postback.
Response AnswerTradeOffer(Backend& backend, const Request& request);

}  // namespace server
