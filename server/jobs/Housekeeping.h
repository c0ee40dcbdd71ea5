#pragma once

namespace server {

class JobRound;

/// Removes the documents whose lifetime is over.
void PruneExpired(JobRound& round);

/// Finishes the calls that a crash or a silent outside service left half done.
void ResumeReservations(JobRound& round);

}  // namespace server
