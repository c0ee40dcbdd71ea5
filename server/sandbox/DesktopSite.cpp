/*
 * Looks up whose code was entered, then redeems it through the ordinary postback road.
 */
#include "server/sandbox/DesktopSite.h"

#include "server/Backend.h"
#include "server/functions/DesktopCodes.h"

namespace server {

Response EnterDesktopCode(Backend& backend, const Request& request) {
    const QString code = request.Json().Text("code");
    // Each call makes a new report id, so the receipt check does not take a second attempt for a
    // repeat.
    const auto [uid, reportId] =
        backend.Write([&](Transaction& tx) { return std::pair(DesktopCodeOwner(tx, code, tx.Now()), tx.NewId()); });
    const Response delivered = DeliverPostback(backend, "desktopCodes", JsonObject({{"id", reportId}, {"code", code}}));
    return delivered.status == 200 ? JsonResponse(JsonObject({{"uid", uid}})) : delivered;
}

}  // namespace server
