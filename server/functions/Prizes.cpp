/*
 * Files a prize in the user's inventory under a fresh payout id.
 */
#include "server/functions/Prizes.h"

namespace server {

QString GivePrize(Transaction& tx, const QString& uid, Item prize) {
    const QString payoutId = tx.NewId();
    if (prize.id.isEmpty()) prize.id = payoutId;
    prize.granted = uid;
    prize.acquireTimestamp = tx.Now();

    // A prize copied from a used record would otherwise look already paid.
    prize.code = prize.gamepassProductId = prize.gamepassAssetId = QString();
    prize.payoutTimestamp = prize.userTradeLockTs = prize.gamepassPrice = 0;
    prize.payoutCancelled = prize.payoutAccepted = prize.gamepassPurchased = false;

    // The payout id is the key even when the prize brought its own `id`.
    tx.User(uid).payouts[payoutId] = std::move(prize);
    return payoutId;
}

}  // namespace server
