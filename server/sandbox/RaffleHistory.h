#pragma once

#include "server/http/Message.h"

namespace server {

struct Backend;

/// The maker's page of past raffles and their winners. `packageId` picks the edition.
Response ServeRaffleHistory(Backend& backend, const Request& request);

}  // namespace server
