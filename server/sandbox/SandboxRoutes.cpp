#include "server/Routes.h"
#include "server/sandbox/IdentityProvider.h"
#include "server/sandbox/StaticFiles.h"

namespace server {

std::vector<Route> SandboxRoutes() {
    return {
        {"POST", "sandbox/identity", OnWorker(IssueIdentityToken)},
        {"GET", "sandbox/files/**", OnWorker(ServeStaticFile)},
    };
}

}  // namespace server
