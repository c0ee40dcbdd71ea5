#pragma once

#include <vector>

#include "server/http/Message.h"

namespace server {

struct Backend;

/// Runs on a network thread, so it must not block. It answers once, now or later, or else it throws.
using Handler = std::function<void(Backend&, const Request&, const Respond&)>;

/// Moves a handler to a worker thread, where it may block: read, write, deliver a postback.
Handler OnWorker(Handler handler);
Handler OnWorker(Response (*handler)(Backend&, const Request&));

struct Route {
    std::string_view method;
    std::string_view pattern;  // "*" stands for one segment, and "**" at the end for all that are left
    Handler handler;
};

std::vector<Route> ApiRoutes();
/// The stand-ins of the outside world. They can mint coins, so they are served only with --sandbox.
std::vector<Route> SandboxRoutes();

// accounts/AuthRoutes.cpp
Response SignInAsGuest(Backend& backend, const Request& request);
Response SignInWithProvider(Backend& backend, const Request& request);
Response LinkProvider(Backend& backend, const Request& request);
Response RefreshSession(Backend& backend, const Request& request);
Response EndSession(Backend& backend, const Request& request);

// calls/CallRoutes.cpp
void CallFunction(Backend& backend, const Request& request, const Respond& respond);
void CallThroughProxy(Backend& backend, const Request& request, const Respond& respond);
void GetRemoteConfig(Backend& backend, const Request& request, const Respond& respond);

// content/StorageRoutes.cpp
Response GetStoredFile(Backend& backend, const Request& request);

// postbacks/Postback.cpp
void ReceivePostback(Backend& backend, const Request& request, const Respond& respond);

// tree/TreeRoutes.cpp
Response ReadNode(Backend& backend, const Request& request);
Response WriteNode(Backend& backend, const Request& request);
Response SendPush(Backend& backend, const Request& request);

}  // namespace server
