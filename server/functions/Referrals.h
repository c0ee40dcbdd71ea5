#pragma once

#include "server/calls/Function.h"
#include "server/postbacks/Postback.h"

namespace server {

/// The users whom `uid` invited, each with the time of the invite.
Path FriendsOf(const QString& uid);

/// The invite-link service's postback `{id, uid, referrer, packageId}`: that user came by the referrer's link.
void AcceptInvite(Postback& postback);

/// "referralRewardClaim". It pays what is due, whatever amount the app names.
json::object ReferralRewardClaim(Call& call);

}  // namespace server
