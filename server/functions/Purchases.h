#pragma once

#include "server/calls/Function.h"

namespace server {

// Each takes the "price" that the user saw, and sells only when that is the server's own.

/// Takes the listing off the market.
json::object PurchaseMarketItem(Call& call);
json::object PurchaseRobux(Call& call);
json::object PurchaseGiftcard(Call& call);

}  // namespace server
