#pragma once

#include "server/money/Transaction.h"

namespace server {

/// Puts a prize into the user's inventory and answers its payout id. The stored record is
/// `*tx.User(uid).payouts.find(id)`: the prize with its owner and time, an `id` if it had none, and no trace of a
/// payout.
///
/// | Prize | `payoutType` | `name` | Also |
/// |---|---|---|---|
/// | skin | empty or "steam" | any | `price`, `moneybackAmount` (its worth in coins), `tradeLockEnd` if it is locked |
/// | gift card | "giftcard" | holds "Steam" or "Robux", which decides its edition | `bonusName`, `bonusSpriteURL` |
/// | Robux | "robux" | the amount and " Robux" | |
QString GivePrize(Transaction& tx, const QString& uid, Item prize);

}  // namespace server
