/*
 * Reads what a handler needs from a request and builds the answer it sends back. Lookups that fail
 * throw a RequestError instead of returning a marker. The catch-all form of ErrorResponse turns
 * whatever was thrown into a status and a JSON body, while `failure` carries separate text for the
 * log.
 */
#include "server/http/Message.h"

#include <algorithm>

#include "server/base/Log.h"

namespace server {
namespace {

// Ranges of different lengths compare unequal. The characters are taken as unsigned because
// std::tolower is undefined for negative values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// ErrorResponse has set `failure` to the shown message, so the cause must be written over it
// afterwards. The body keeps the shown one.
Response Masked(const RequestError& shown, const std::string& cause) {
    Response response = ErrorResponse(shown);
    response.failure = cause;
    return response;
}

}  // namespace

std::string_view Request::Header(std::string_view name) const {
    // Searching from the back makes the last of several headers count. The result is a view into
    // `headers`, so it must not outlive the request.
    const auto header = std::find_if(headers.rbegin(), headers.rend(),
                                     [&](const auto& each) { return SameIgnoringCase(each.first, name); });
    return header == headers.rend() ? std::string_view() : header->second;
}

std::string_view Request::Bearer() const {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string_view header = Header("Authorization");
    // A missing or short header gives a shorter prefix, which compares unequal. With "bearer abc"
    // the result is "abc".
    if (!SameIgnoringCase(header.substr(0, kScheme.size()), kScheme)) {
        throw Unauthenticated("The header \"Authorization: Bearer <idToken>\" is missing");
    }
    return header.substr(kScheme.size());
}

const std::string& Request::Parameter(const std::string& name) const {
    const auto parameter = query.find(name);
    if (parameter == query.end()) throw BadRequest("The query lacks \"" + name + '"');
    return parameter->second;
}

Response JsonResponse(const json::value& value) {
    return JsonTextResponse(JsonText(value));
}

Response JsonTextResponse(std::string json) {
    return {.body = std::move(json)};
}

Response TextResponse(std::string text, std::string contentType) {
    return {.contentType = std::move(contentType), .body = std::move(text)};
}

Response ErrorResponse(const RequestError& error) {
    json::object body{{"error", error.tag}, {"message", error.what()}};
    // A code of 0 means that there is none, so the body has no such field.
    if (error.code != 0) body["code"] = error.code;
    return {.status = error.status, .body = JsonText(body), .failure = error.what()};
}

Response ErrorResponse(const std::exception_ptr& error) {
    // Rethrowing is how the type behind the pointer is found out. A refusal's text serves as the
    // tag of a 409, while store errors and unknown ones show a fixed message.
    try {
        std::rethrow_exception(error);
    } catch (const RequestError& fault) {
        return ErrorResponse(fault);
    } catch (const Refusal& refusal) {
        return ErrorResponse(RequestError(409, refusal.what(), std::string("Refused with ") + refusal.what()));
    } catch (const StoreError& fault) {
        return Masked(Unavailable("The database is not available"), fault.what());
    } catch (...) {
        return Masked({500, "SERVER_ERROR", "The server failed"}, Describe(error));
    }
}

}  // namespace server
