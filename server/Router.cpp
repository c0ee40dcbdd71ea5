/*
 * Settles which address and country a request counts as coming from, then gives it to the first
 * route whose pattern and method both fit. Handle wraps the responder so that failures are logged,
 * and Dispatch throws its 404 and 405 inside Guarded, which holds that same responder. The routes
 * change only in the constructor.
 */
#include "server/Router.h"

#include <algorithm>
#include <arpa/inet.h>

#include "server/Backend.h"
#include "server/base/Log.h"

namespace server {
namespace {

/// The segments that the pattern's wildcards stand for, if it fits.
std::optional<std::vector<std::string>> Match(std::string_view pattern, const std::vector<std::string>& segments) {
    std::vector<std::string> captures;
    auto segment = segments.begin();
    for (const std::string_view part : SplitAtSlashes(pattern)) {
        if (part == "**") {
            captures.insert(captures.end(), segment, segments.end());
            return captures;
        }
        // The test for the end has to come first, since the others read the segment.
        if (segment == segments.end() || (part != "*" && part != *segment)) return std::nullopt;
        if (part == "*") captures.push_back(*segment);
        ++segment;
    }
    // Segments left over mean that the address is longer than the pattern: v1/proxy/x does not fit
    // "v1/proxy".
    if (segment != segments.end()) return std::nullopt;
    return captures;
}

bool IsAddress(const std::string& text) {
    // An in6_addr has 16 bytes, enough for the 4 that AF_INET writes too.
    in6_addr parsed;
    return inet_pton(AF_INET, text.c_str(), &parsed) == 1 || inet_pton(AF_INET6, text.c_str(), &parsed) == 1;
}

void IdentifyClient(const Settings& settings, Request& request) {
    request.country = settings.defaultCountry;
    // For any other peer the headers go unread, and it keeps its own address and the default
    // country.
    if (!std::ranges::count(settings.trustedProxies, request.ip)) return;

    // The proxy appends the address it saw. Whatever stands before that is the client's own claim.
    const std::string address =
        ToQString(request.Header(settings.addressHeader)).section(',', -1).trimmed().toStdString();
    // A missing or malformed header leaves the proxy's own address in place, and keeps free text
    // out of the log line.
    if (IsAddress(address)) request.ip = address;

    const std::string country = ToQString(request.Header(settings.countryHeader)).toUpper().toStdString();
    const auto isLetter = [](char c) { return c >= 'A' && c <= 'Z'; };
    // The size test also turns away a missing header, since all_of holds for an empty string. "de"
    // is taken as DE.
    if (country.size() == 2 && std::ranges::all_of(country, isLetter)) request.country = country;
}

/// The query and the deeper segments are left out, since they may hold a code.
std::string LogName(const Request& request) {
    std::string name = request.ip + ' ' + request.method + ' ';
    // Four segments of up to 64 characters bound the line's length: v1/db/a/b/c is logged as
    // /v1/db/a/b.
    for (size_t i = 0; i < std::min<size_t>(request.segments.size(), 4); ++i)
        name += '/' + request.segments[i].substr(0, 64);
    return name;
}

}  // namespace

Router::Router(Backend& backend) : m_Backend(backend), m_Routes(ApiRoutes()) {
    // Sandbox routes go to the end, so an API route wins where both would fit.
    if (backend.settings.sandbox) std::ranges::move(SandboxRoutes(), std::back_inserter(m_Routes));
}

void Router::Handle(Request request, Respond respond) const {
    IdentifyClient(m_Backend.settings, request);
    // The name is built now, after IdentifyClient, and stored in the responder, because the answer
    // may come later on another thread when this request is gone.
    const Respond logged = [name = LogName(request), respond = std::move(respond)](Response response) {
        if (!response.failure.empty()) Log(name + ' ' + std::to_string(response.status) + ": " + response.failure);
        respond(std::move(response));
    };
    Guarded(logged, [&] { Dispatch(request, logged); });
}

void Router::Dispatch(Request& request, const Respond& respond) const {
    // Tells the two failures apart: a POST to healthz fits a pattern but no method and gives 405,
    // while an unknown address gives 404.
    bool knownAddress = false;
    for (const Route& route : m_Routes) {
        auto captures = Match(route.pattern, request.segments);
        if (!captures) continue;
        knownAddress = true;
        if (route.method != request.method) continue;
        request.captures = std::move(*captures);
        return route.handler(m_Backend, request, respond);
    }
    if (knownAddress) throw RequestError(405, "METHOD_NOT_ALLOWED", "This address does not take this method");
    throw NotFound("There is nothing at this address");
}

}  // namespace server
