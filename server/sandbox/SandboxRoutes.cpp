/*
 * Builds the table that ties each sandbox method and address to its handler, with every handler
 * wrapped in OnWorker. Handlers find the segments matched by stars in `request.captures`, so a
 * pattern and the handler that reads its captures must change together.
 */
#include "server/Routes.h"
#include "server/sandbox/DesktopSite.h"
#include "server/sandbox/IdentityProvider.h"
#include "server/sandbox/PostbackRelay.h"
#include "server/sandbox/RaffleHistory.h"
#include "server/sandbox/Reviewers.h"
#include "server/sandbox/SandboxFulfilment.h"
#include "server/sandbox/SandboxRoblox.h"
#include "server/sandbox/SandboxSteam.h"
#include "server/sandbox/StaticFiles.h"

namespace server {

std::vector<Route> SandboxRoutes() {
    return {
        {"POST", "sandbox/identity", OnWorker(IssueIdentityToken)},
        {"POST", "sandbox/postbacks/*", OnWorker(RelayPostback)},
        {"POST", "sandbox/desktop/codes", OnWorker(EnterDesktopCode)},
        {"GET", "sandbox/morvint_raffles/**", OnWorker(ServeRaffleHistory)},
        {"GET", "sandbox/survey/**", OnWorker(ServeSurvey)},
        {"GET", "sandbox/help/endReview.html", OnWorker(ServeSurveyEnd)},
        {"GET", "sandbox/files/**", OnWorker(ServeStaticFile)},

        {"POST", "sandbox/fulfilment", OnWorker(SetFulfilmentMood)},
        {"GET", "sandbox/steam/v1/getSteamProfileInfo", OnWorker(GetSteamProfile)},
        {"GET", "sandbox/steam/tradeoffer/*", OnWorker(ShowTradeOffer)},
        {"GET", "sandbox/steam/offers/*", OnWorker(GetTradeOffer)},
        {"POST", "sandbox/steam/offers/*", OnWorker(AnswerTradeOffer)},
        {"GET", "sandbox/roblox/users/get-by-username", OnWorker(GetRobloxUser)},
        {"GET", "sandbox/roblox/v1/users/avatar-headshot", OnWorker(GetRobloxAvatar)},
        {"GET", "sandbox/roblox/v1/game-pass/*/game-pass-product-info", OnWorker(GetGamepassInfo)},
        {"POST", "sandbox/roblox/gamepasses", OnWorker(CreateGamepass)},
    };
}

}  // namespace server
