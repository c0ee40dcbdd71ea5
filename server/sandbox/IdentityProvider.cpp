/*
 * Issues a sign-in token for whatever identity the request describes, without checking a password
 * or an account.
 */
#include "server/sandbox/IdentityProvider.h"

#include "server/Backend.h"

namespace server {

Response IssueIdentityToken(Backend& backend, const Request& request) {
    const Arguments body = request.Json();
    // Fields left out become empty strings, the nonce included, while provider and subject are
    // read without such a default.
    const auto optional = [&](const char* key) { return body.Find<QString>(key).value_or(""); };
    const Identity identity{.provider = body.Text("provider"),
                            .subject = body.Text("subject"),
                            .name = optional("name"),
                            .email = optional("email"),
                            .photoURL = optional("picture")};
    const std::string token = backend.identities.IssueForSandbox(identity, optional("nonce"), backend.Now());
    return JsonResponse(json::object{{"token", token}});
}

}  // namespace server
