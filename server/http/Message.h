#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/base/Arguments.h"

namespace server {

inline constexpr size_t kLargestBody = 1024 * 1024;
inline constexpr char kJsonType[] = "application/json";

struct Request {
    std::string method;
    std::vector<std::string> segments;  // of the path, decoded
    std::map<std::string, std::string> query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string ip;
    std::string origin;  // this server as the caller sees it, such as "http://127.0.0.1:8080"

    // Filled in by the router.
    std::string country;
    std::vector<std::string> captures;  // the segments that the route's wildcards stood for

    /// Empty when there is no such header. The last one counts when there are several.
    std::string_view Header(std::string_view name) const;
    /// Throws a 401 when there is none.
    std::string_view Bearer() const;
    /// Throws a 400 unless the body is a JSON object.
    Arguments Json() const { return Arguments::Parse(body); }
    /// Throws a 400 when the query lacks it.
    const std::string& Parameter(const std::string& name) const;
};

struct Response {
    int status = 200;
    std::string contentType = kJsonType;
    std::string body;
    std::string failure;  // for the log
};

/// Sends the answer to a request. Call it once, from any thread.
using Respond = std::function<void(Response)>;

Response JsonResponse(const json::value& value);
Response JsonTextResponse(std::string json);
Response TextResponse(std::string text, std::string contentType = "text/plain; charset=utf-8");

/// `{error, message}` with the fitting status. What went wrong inside the server reaches only the log.
Response ErrorResponse(const std::exception_ptr& error);
Response ErrorResponse(const RequestError& error);

/// Runs `step`, and answers with the error if it throws.
template <class Step>
void Guarded(const Respond& respond, const Step& step) {
    try {
        step();
    } catch (...) {
        respond(ErrorResponse(std::current_exception()));
    }
}

}  // namespace server
