#pragma once

namespace server {

class JobRound;

/// Stands in for the trader who fills the market: lists again whatever of "Private/SandboxMarket/offers" has been sold.
void RestockMarket(JobRound& round);

}  // namespace server
