/*
 * Splits a request's target into decoded path segments and query parameters. The raw text is cut
 * at its separators first and each piece decoded after that, so an escaped separator stays part of
 * its piece.
 */
#include "server/http/Target.h"

#include <charconv>
#include <ranges>

namespace server {
namespace {

std::string Decode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // After a % at the very end this is an empty view, since substr accepts a start equal to
        // the size. The digit count below then rejects it, as it does "%4".
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        if (std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() != 2) {
            throw BadRequest("The address has a % without two hexadecimal digits");
        }
        decoded += char(byte);
        i += 2;
    }
    return decoded;
}

/// What stands before and after the first `separator`.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const size_t position = text.find(separator);
    if (position == std::string_view::npos) return {text, {}};
    return {text.substr(0, position), text.substr(position + 1)};
}

}  // namespace

// More lenient than the URL grammar: clients leave the quotes of JSON values in a query unescaped.
void ParseTarget(std::string_view target, Request& request) {
    if (!target.starts_with('/')) throw BadRequest("The address must begin with /");
    const auto [path, query] = Cut(target.substr(1), '?');
    // "/a%2Fb/c" gives "a/b" and "c". A bare "/" gives no segments, and a trailing slash adds an
    // empty one.
    for (const auto segment : std::views::split(path, '/')) {
        request.segments.push_back(Decode({segment.begin(), segment.end()}, false));
    }
    for (const auto parameter : std::views::split(query, '&')) {
        const auto [name, value] = Cut({parameter.begin(), parameter.end()}, '=');
        // A repeated name keeps its last value, and one without "=" gets an empty value.
        if (!name.empty()) request.query[Decode(name, true)] = Decode(value, true);
    }
}

}  // namespace server
