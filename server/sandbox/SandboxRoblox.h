#pragma once

// Stands in for Roblox, in the answer formats of its web services. Every name that does not begin with "nobody" is a
// user, and anybody may put a game pass on sale for any user.

#include "server/fulfilment/Fulfilment.h"
#include "server/http/Message.h"

namespace server {

GamepassSearch FindSandboxGamepass(TreeReader& tree, const GamepassQuery& query);
void BuySandboxGamepass(Transaction& tx, const GamepassOrder& order);

/// `?username=`
Response GetRobloxUser(Backend& backend, const Request& request);
/// `?userIds=`
Response GetRobloxAvatar(Backend& backend, const Request& request);
Response GetGamepassInfo(Backend& backend, const Request& request);
/// `{username, name, price}`, which answers `{id}`.
Response CreateGamepass(Backend& backend, const Request& request);

}  // namespace server
