#pragma once

namespace server {

struct Backend;

/// Removes the documents whose lifetime is over.
void PruneExpired(Backend& backend);

/// Finishes the calls that a crash or a silent outside service left half done.
void ResumeReservations(Backend& backend);

}  // namespace server
