#include "server/base/Log.h"

#include <cstdio>
#include <ctime>

namespace server {

void Log(std::string_view message) {
    constexpr size_t kLongest = 1000;

    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%FT%TZ ", gmtime_r(&now, &utc));

    // Messages quote what clients sent, which must not be able to start a line of its own.
    std::string line = stamp;
    for (const char c : message.substr(0, kLongest)) line += static_cast<unsigned char>(c) < ' ' ? '?' : c;
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace server
