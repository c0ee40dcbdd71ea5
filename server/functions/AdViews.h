#pragma once

// Rewarded ads. The ad network confirms each view, and the function that rewards it spends the confirmation.

#include "core/records/AdCaps.h"
#include "server/postbacks/Postback.h"

namespace server {

/// The postback `{id, uid, placement, packageId?}`. A view of "ExtraCoins" is paid at once, by the server's own config
/// and counters of the edition that `packageId` names, and is refused without it; any other leaves a confirmation.
void ConfirmAdView(Postback& postback);

/// Uses up the user's oldest confirmed view of the placement. False when there is none.
[[nodiscard]] bool SpendAdView(Transaction& tx, const QString& uid, const QString& placement);

/// The user's counters of paid views while their UTC day runs, for the same person's next account.
std::optional<RewardedAdInfo> PaidViewsToday(Transaction& tx, const QString& uid);
/// Joins counters of the same UTC day to the user's own, so that of any two the larger counts.
void JoinPaidViews(Transaction& tx, const QString& uid, const RewardedAdInfo& views);

}  // namespace server
