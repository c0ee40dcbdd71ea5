#pragma once

// A finished offer task: its provider reports it, and the user claims the coins.

#include "server/calls/Function.h"
#include "server/postbacks/Postback.h"

namespace server {

/// The postback `{id, uid, coins, offer, payoutUSD}`. It leaves a pending reward and pays nothing yet.
void RecordTask(Postback& postback);

/// "claimTaskReward": `{task_id}`. The coins also count toward the retention bonus and the inviter's referral total.
json::object ClaimTaskReward(Call& call);

}  // namespace server
