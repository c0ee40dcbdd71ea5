/*
 * Lists the API's routes and provides the wrappers that move a blocking handler off the network
 * thread. A handler listed bare runs right where the router calls it. One inside OnWorker is
 * queued on backend.workers and answers from there.
 */
#include "server/Routes.h"

#include "server/Backend.h"

namespace server {
namespace {

// Never touches the store, so an answer shows only that requests get through.
void ReportHealth(Backend&, const Request&, const Respond& respond) {
    respond(JsonResponse(json::object()));
}

void TellAddress(Backend&, const Request& request, const Respond& respond) {
    // This is the address the router settled on, so behind a trusted proxy it is the one from the
    // header.
    respond(TextResponse(request.ip));
}

/// Upgrades are taken by the network layer and never get here.
void AskForUpgrade(Backend&, const Request&, const Respond&) {
    throw BadRequest("This address takes a WebSocket");
}

}  // namespace

std::vector<Route> ApiRoutes() {
    return {
        {"POST", "v1/functions/*/*", CallFunction},
        {"POST", "v1/proxy", OnWorker(CallThroughProxy)},
        {"GET", "v1/remote-config", GetRemoteConfig},
        {"GET", "v1/storage/*", OnWorker(GetStoredFile)},

        {"GET", "v1/db/**", OnWorker(ReadNode)},
        {"PUT", "v1/db/**", OnWorker(WriteNode)},
        {"GET", "v1/live", AskForUpgrade},
        {"POST", "v1/push/*", OnWorker(SendPush)},

        {"POST", "v1/auth/guest", OnWorker(SignInAsGuest)},
        {"POST", "v1/auth/signin", OnWorker(SignInWithProvider)},
        {"POST", "v1/auth/link", OnWorker(LinkProvider)},
        {"POST", "v1/auth/refresh", OnWorker(RefreshSession)},
        {"POST", "v1/auth/signout", OnWorker(EndSession)},

        {"POST", "v1/postbacks/*", ReceivePostback},

        {"GET", "healthz", ReportHealth},
        {"GET", "getIPv4.php", TellAddress},
    };
}

Handler OnWorker(Handler handler) {
    return [handler](Backend& backend, const Request& request, const Respond& respond) {
        // The request and the responder are copied, since the caller's references may end before
        // the task runs. Guarded is needed again because the router's own has returned by then and
        // cannot catch what a worker throws.
        backend.workers.Post(
            [handler, &backend, request, respond] { Guarded(respond, [&] { handler(backend, request, respond); }); });
    };
}

Handler OnWorker(Response (*handler)(Backend&, const Request&)) {
    // The lambda has a capture and so cannot turn into a function pointer. That makes this call
    // pick the other overload instead of itself.
    return OnWorker([handler](Backend& backend, const Request& request, const Respond& respond) {
        respond(handler(backend, request));
    });
}

}  // namespace server
