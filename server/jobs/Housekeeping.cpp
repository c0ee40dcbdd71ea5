#include "server/jobs/Housekeeping.h"

#include "server/jobs/JobRound.h"

namespace server {

void PruneExpired(JobRound& round) {
    // In small transactions, so that the users' calls get their turn in between.
    constexpr int kAtOnce = 500;
    for (int removed = kAtOnce; removed == kAtOnce;) {
        removed = round.Write([](Transaction& tx) { return tx.RemoveExpired(kAtOnce); });
    }
}

void ResumeReservations(JobRound& round) {
    round.reservations.Resume(round.Write(&Reservations::TakeOverdue));
}

}  // namespace server
