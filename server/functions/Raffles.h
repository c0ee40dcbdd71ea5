#pragma once

// The raffles' tickets. Opening and drawing them is the job in jobs/RaffleDraws.h.

#include "core/records/Prizes.h"
#include "server/calls/Function.h"

namespace server {

/// `{raffle_id, amount}`.
json::object BuyRaffleTickets(Call& call);

/// The raffle of that type, such as "day", whose tickets are on sale.
std::optional<Raffle> FindRunningRaffle(Transaction& tx, AppVariant edition, const QString& type);

/// Refuses unless that raffle's tickets are on sale.
Raffle RequireRunningRaffle(Transaction& tx, AppVariant edition, const QString& id);

/// Adds to the user's tickets, and makes them the raffle's latest participant.
void GiveRaffleTickets(Transaction& tx, AppVariant edition, const QString& raffleId, const QString& uid, int count);

/// For a removal: where the raffle's preview shows the user, it shows a plain name instead.
void ForgetLatestParticipant(Transaction& tx, AppVariant edition, const QString& raffleId, const QString& uid);
/// What is kept beside a raffle that is removed.
void ForgetRaffle(Transaction& tx, AppVariant edition, const QString& raffleId);

/// The user as everybody may see them.
Raffle::Winner PublicFaceOf(Transaction& tx, const QString& uid);

}  // namespace server
