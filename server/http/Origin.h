#pragma once

// Content names this server as "{server}". It is stored that way and filled in on the way out, so that stored
// addresses stay right when the server moves to another host or port.

#include "server/http/Message.h"

namespace server {

/// The public address if there is one, or else the one that the caller used.
std::string OriginOf(const Request& request, const std::string& publicUrl);

void FillInOrigin(std::string& json, std::string_view origin);

}  // namespace server
