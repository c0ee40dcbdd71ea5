#pragma once

#include "server/calls/Function.h"

namespace server {

/// `{caseID, forRewarded}`; answers `{rewardIndex}`, with `rewardInfo` for an item or a raffle, and `raffleID`.
json::object OpenCase(Call& call);

/// Multiplies the coins or tickets of the user's last opening, once. Answers `{rewardMultiplier, lastCaseReward}`.
json::object MultiplyReward(Call& call);

}  // namespace server
