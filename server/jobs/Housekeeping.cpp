#include "server/jobs/Housekeeping.h"

#include "server/Backend.h"

namespace server {

void PruneExpired(Backend& backend) {
    // In small transactions, so that the users' calls get their turn in between.
    constexpr int kAtOnce = 500;
    for (int removed = kAtOnce; removed == kAtOnce;) {
        removed = backend.Write([](Transaction& tx) { return tx.RemoveExpired(kAtOnce); });
    }
}

void ResumeReservations(Backend& backend) {
    backend.reservations.Resume();
}

}  // namespace server
