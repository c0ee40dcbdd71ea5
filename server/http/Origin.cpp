/*
 * Finds the address under which a caller reaches this server, and puts it into outgoing JSON
 * wherever "{server}" stands.
 */
#include "server/http/Origin.h"

#include <algorithm>

namespace server {

std::string OriginOf(const Request& request, const std::string& publicUrl) {
    if (!publicUrl.empty()) return publicUrl;

    // The result is pasted into JSON text, so it holds nothing that would need escaping.
    constexpr size_t kLongestHost = 128;
    constexpr std::string_view kPunctuation = ".-_:[]";
    const auto isPlain = [&](unsigned char c) {
        // The range check comes first because std::isalnum may accept bytes from 0x80 up in some
        // locales.
        return (c < 0x80 && std::isalnum(c)) || kPunctuation.find(char(c)) != std::string_view::npos;
    };
    const std::string_view host = request.Header("Host");
    const bool usable = !host.empty() && host.size() <= kLongestHost && std::ranges::all_of(host, isPlain);
    return "http://" + std::string(usable ? host : "localhost");
}

void FillInOrigin(std::string& json, std::string_view origin) {
    constexpr std::string_view kPlaceholder = "{server}";
    std::string filled;
    size_t done = 0;
    for (size_t found; (found = json.find(kPlaceholder, done)) != std::string::npos;) {
        filled.append(json, done, found - done).append(origin);
        done = found + kPlaceholder.size();
    }
    // When `done` is still 0 nothing was found, and the text stays untouched.
    if (done > 0) json = std::move(filled.append(json, done));
}

}  // namespace server
