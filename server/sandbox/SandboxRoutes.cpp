#include "server/Routes.h"
#include "server/sandbox/IdentityProvider.h"
#include "server/sandbox/PostbackRelay.h"
#include "server/sandbox/StaticFiles.h"

namespace server {

std::vector<Route> SandboxRoutes() {
    return {
        {"POST", "sandbox/identity", OnWorker(IssueIdentityToken)},
        {"POST", "sandbox/postbacks/*", OnWorker(RelayPostback)},
        {"GET", "sandbox/files/**", OnWorker(ServeStaticFile)},
    };
}

}  // namespace server
