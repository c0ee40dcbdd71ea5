/*
 * Serves one stored file, the CSGO edition's market dictionary, from text made at loading; other
 * paths get NotFound.
 */
#include "server/Backend.h"
#include "server/Routes.h"

namespace server {

Response GetStoredFile(Backend& backend, const Request& request) {
    if (request.captures.at(0) != "AppData/market_skins_dictionary.json") throw NotFound("There is no such file");
    return JsonTextResponse(backend.content.Of(AppVariant::CSGO).marketDictionaryText);
}

}  // namespace server
