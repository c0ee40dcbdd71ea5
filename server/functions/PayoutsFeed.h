#pragma once

// "LatestPayouts": each edition's last few payouts, which every user reads.

#include "server/calls/Function.h"

namespace server {

inline constexpr int kFeedLength = 20;

/// The user's display name, made fit for a shared node: short, and never an address.
QString PublicNameOf(Transaction& tx, const QString& uid);
/// What a shared node calls a user whose own name cannot be shown.
QString AnonymousNameOf(const QString& uid);

/// Shows the caller's payout, drops the oldest beyond the feed's length, and answers the entry's key.
QString AddToFeed(Call& call, const Item& item);
void RemoveFromFeed(Transaction& tx, const QString& key);

}  // namespace server
