#pragma once

#include <stdexcept>
#include <string>

namespace server {

/// The request itself is at fault, or cannot be served now. Answered with its status and `{error, message}`.
struct RequestError : std::runtime_error {
    RequestError(int status, std::string tag, const std::string& message, int code = 0)
        : std::runtime_error(message), status(status), tag(std::move(tag)), code(code) {}

    int status;
    std::string tag;
    int code;  // sent along when not 0
};

inline RequestError BadRequest(const std::string& message) {
    return {400, "BAD_REQUEST", message};
}
inline RequestError Unauthenticated(const std::string& message) {
    return {401, "UNAUTHENTICATED", message};
}
inline RequestError Forbidden(const std::string& message) {
    return {403, "FORBIDDEN", message};
}
inline RequestError NotFound(const std::string& message) {
    return {404, "NOT_FOUND", message};
}
inline RequestError Conflict(const std::string& message, int code = 0) {
    return {409, "CONFLICT", message, code};
}
inline RequestError TooLarge(const std::string& message) {
    return {413, "TOO_LARGE", message};
}
inline RequestError Unavailable(const std::string& message) {
    return {503, "UNAVAILABLE", message};
}

/// A sound request that the rules turn down. `what()` is one of the app's text keys.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Undoes the running transaction and answers `{"error": tag}`.
[[noreturn]] inline void Refuse(const std::string& tag) {
    throw Refusal(tag);
}

/// The store failed: the disk is full, say, or the database is locked for too long.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Another writer changed what this one read or wrote. Its transactions changed nothing, and may run again.
struct StoreConflict : StoreError {
    using StoreError::StoreError;
};

}  // namespace server
