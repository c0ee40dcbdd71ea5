#pragma once

#include "server/http/Message.h"

namespace server {

/// Fills the request's `segments` and `query` from its target, such as "/v1/db/Items?first=3". Throws a 400.
void ParseTarget(std::string_view target, Request& request);

}  // namespace server
