#include "server/Routes.h"
#include "server/sandbox/DesktopSite.h"
#include "server/sandbox/IdentityProvider.h"
#include "server/sandbox/PostbackRelay.h"
#include "server/sandbox/StaticFiles.h"

namespace server {

std::vector<Route> SandboxRoutes() {
    return {
        {"POST", "sandbox/identity", OnWorker(IssueIdentityToken)},
        {"POST", "sandbox/postbacks/*", OnWorker(RelayPostback)},
        {"POST", "sandbox/desktop/codes", OnWorker(EnterDesktopCode)},
        {"GET", "sandbox/files/**", OnWorker(ServeStaticFile)},
    };
}

}  // namespace server
