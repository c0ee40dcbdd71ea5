#pragma once

#include "server/calls/Function.h"

namespace server {

/// "removeAccount": deletes the account and all that is personal in what the features hold about it.
json::object RemoveOwnAccount(Call& call);

}  // namespace server
