#pragma once

#include "server/http/Message.h"

namespace server {

struct Backend;

/// Stands in for the sign-in providers: `{provider, subject, name?, email?, picture?, nonce?}` gets `{token}`.
Response IssueIdentityToken(Backend& backend, const Request& request);

}  // namespace server
