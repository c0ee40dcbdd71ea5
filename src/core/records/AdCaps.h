#pragma once

// How watched videos count against a placement's caps. The app and the server each keep counters of their own.

#include "core/records/Configs.h"
#include "core/records/UserNode.h"

using RewardedAdInfo = UserNode::UserManaged::RewardedAdInfo;

/// Each counter starts again when its UTC minute, hour or day has changed.
RewardedAdInfo RollAdCounters(RewardedAdInfo watched, int now);
/// With one more video, watched now.
RewardedAdInfo CountAd(const RewardedAdInfo& watched, int now);
bool IsAdCapped(const RewardedAdConfig& config, const RewardedAdInfo& watched, int now);
