#pragma once

namespace server {

struct Backend;

/// Stands in for the trader who fills the market: lists again whatever of "Private/SandboxMarket/offers" has been sold.
void RestockMarket(Backend& backend);

}  // namespace server
