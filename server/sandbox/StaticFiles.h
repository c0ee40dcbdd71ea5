#pragma once

#include "server/http/Message.h"

namespace server {

struct Backend;

/// Serves the pictures and pages in the content's folder "files".
Response ServeStaticFile(Backend& backend, const Request& request);

}  // namespace server
