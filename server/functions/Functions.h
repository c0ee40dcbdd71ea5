#pragma once

#include <vector>

#include "server/calls/Function.h"

namespace server {

/// Every function that the app can call, but for "getConfig", which needs no transaction.
const std::vector<Function>& AllFunctions();

}  // namespace server
