#pragma once

#include "server/calls/Function.h"
#include "server/postbacks/Postback.h"

namespace server {

/// The people whom `uid` invited, by their keys, each with the time of the invite.
Path FriendsOf(const QString& uid);
/// The people who invited the account, or removed accounts that it took over: its `referrer` first, while it has one.
QStringList InvitersOf(Transaction& tx, const QString& uid);

/// The invite-link service's postback `{id, uid, referrer, packageId}`: that user came by the referrer's link.
void AcceptInvite(Postback& postback);

/// "referralRewardClaim". It pays what is due, whatever amount the app names.
json::object ReferralRewardClaim(Call& call);

}  // namespace server
