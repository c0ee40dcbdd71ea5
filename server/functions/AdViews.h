#pragma once

// Rewarded ads. The ad network confirms each view, and the function that rewards it spends the confirmation.

#include "server/postbacks/Postback.h"

namespace server {

/// The postback `{id, uid, placement, packageId?}`. A view of "ExtraCoins" is paid at once, by the server's own config
/// and counters of the edition that `packageId` names, and is refused without it; any other leaves a confirmation.
void ConfirmAdView(Postback& postback);

/// Uses up the user's oldest confirmed view of the placement. False when there is none.
[[nodiscard]] bool SpendAdView(Transaction& tx, const QString& uid, const QString& placement);

}  // namespace server
