#pragma once

// Our Discord server's bot hands out codes and reports its members; a user types a code to link the two accounts.

#include "server/calls/Function.h"
#include "server/postbacks/Postback.h"

namespace server {

/// The postback `{id, code, discordId, tag, roles?, premiumSince?}`: that member was given the code.
void RecordDiscordCode(Postback& postback);
/// The same without a code: the member's name, roles or boost have changed.
void RecordDiscordMember(Postback& postback);

/// "claimDiscordCode": `{code}`.
json::object ClaimDiscordCode(Call& call);
/// "claimDiscordBoosterReward"
json::object ClaimDiscordBoosterReward(Call& call);

/// For a removal: the member keeps no trace of the user, only that its link was paid.
void ForgetDiscordLink(Transaction& tx, const QString& uid);

}  // namespace server
