#pragma once

namespace server {

class JobRound;

/// Stands in for whoever buys the prizes: tops "Items" up to what "Private/SandboxStock" lists.
void RestockItems(JobRound& round);

}  // namespace server
