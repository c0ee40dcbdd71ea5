/*
 * Hands the request's JSON to DeliverPostback under the captured sender name and returns its
 * answer.
 */
#include "server/sandbox/PostbackRelay.h"

#include "server/postbacks/Postback.h"

namespace server {

Response RelayPostback(Backend& backend, const Request& request) {
    return DeliverPostback(backend, ToQString(request.captures[0]), request.Json().Values());
}

}  // namespace server
