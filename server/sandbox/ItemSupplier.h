#pragma once

namespace server {

struct Backend;

/// Stands in for whoever buys the prizes: tops "Items" up to what "Private/SandboxStock" lists.
void RestockItems(Backend& backend);

}  // namespace server
