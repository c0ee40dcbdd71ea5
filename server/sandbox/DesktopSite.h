#pragma once

#include "server/http/Message.h"

namespace server {

struct Backend;

/// The desktop site's own server: it takes `{code}`, reports the redemption, and answers the `{uid}` that it stands
/// for.
Response EnterDesktopCode(Backend& backend, const Request& request);

}  // namespace server
