#pragma once

#include "core/records/Configs.h"
#include "core/records/UserNode.h"

/// The server config's "ReferralRewardsConfig", lowest level first.
using ReferralLadder = std::vector<ReferralRewardsConfig>;

/// The level that the friends' earnings have reached; -1 below the first.
int ReferralLevelIndex(const ReferralLadder& ladder, int coins);

/// The present level's share of the earnings that no claim has covered yet.
int ClaimableReferralCoins(const ReferralLadder& ladder, const UserNode::Data::ReferralInfo& info);
