#pragma once

#include "server/http/Message.h"

namespace server {

struct Backend;

/// Serves the pictures and pages in the content's folder "files".
Response ServeStaticFile(Backend& backend, const Request& request);

/// One of the demo's avatars; the same for the same number.
std::string SandboxAvatarUrl(uint64_t number);

}  // namespace server
