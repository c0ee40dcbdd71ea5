#pragma once

#include "server/calls/Function.h"

namespace server {

/// `{caseID, forRewarded}`; answers `{rewardIndex}`, with `rewardInfo` for an item or a raffle, and `raffleID`.
json::object OpenCase(Call& call);

/// Multiplies the coins or tickets of the user's last opening, once. Answers `{rewardMultiplier, lastCaseReward}`.
json::object MultiplyReward(Call& call);

using OpeningStat = UserNode::Data::OpeningStat;

/// When the limits that count the opening end: its UTC day's, and the pause after an opening for an ad.
int OpeningLimitsEnd(const Call& call, const OpeningStat& stat);
/// Joins the openings of a removed account of the same person to the user's own, so that of any two the later
/// opening, the larger count of the same day and the later pause count.
void JoinOpenings(UserNode::Data& user, const std::vector<OpeningStat>& openings, int now);

}  // namespace server
