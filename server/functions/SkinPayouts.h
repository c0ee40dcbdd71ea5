#pragma once

#include "server/calls/Function.h"
#include "server/postbacks/Postback.h"

namespace server {

/// The provider of the pending reward that a sold or undeliverable skin becomes. It is no finished task.
inline constexpr QLatin1String kResaleProvider{"Item Resale"};

/// "setTradeUrl" `{tradeURL}`
json::object SetTradeUrl(Call& call);

/// "itemPayout" `{payout_id}`, which answers `{offerid}`.
json::object ReserveSkin(Call& call);
json::object SendSkin(const OutsideCall& call);
json::object SettleSkin(Call& call, const json::object& order, const json::object& outcome);

/// The postback `{id, uid, payoutId, offerId, accepted}`: the user has accepted the offer, or it has come to nothing.
void CloseTradeOffer(Postback& postback);

/// "itemResale" `{payout_id, amount}`
json::object SellSkin(Call& call);

}  // namespace server
