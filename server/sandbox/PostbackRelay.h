#pragma once

#include "server/http/Message.h"

namespace server {

struct Backend;

/// Stands in for a sender's own server: it signs the body and delivers it, so the app needs no postback secret.
Response RelayPostback(Backend& backend, const Request& request);

}  // namespace server
