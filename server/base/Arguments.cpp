/*
 * Parses JSON from clients and checks the limits of its values, answering what does not fit with a
 * 400. Text goes through the parser, then a search for infinite numbers, and is then wrapped as a
 * map whose typed getters report missing or wrong values by key.
 */
#include "server/base/Arguments.h"

#include <algorithm>
#include <cmath>

#include <boost/json/parse.hpp>

namespace server {
namespace {

/// 1e999 parses, as infinity, but could not be written as JSON again.
bool AllFinite(const json::value& value) {
    // Recursion goes only as deep as the parser let the text nest, which Boost limits to 32 levels
    // by default.
    if (const auto* array = value.if_array()) return std::ranges::all_of(*array, AllFinite);
    if (const auto* object = value.if_object()) {
        return std::ranges::all_of(*object, [](const auto& entry) { return AllFinite(entry.value()); });
    }
    return !value.is_double() || std::isfinite(value.get_double());
}

}  // namespace

json::value ParseInput(std::string_view text, const std::string& what) {
    json::error_code error;
    // With an error code passed in, the parser reports broken text through it instead of throwing.
    json::value value = json::parse(text, error);
    if (error) throw BadRequest(what + " is not valid JSON: " + error.message());
    if (!AllFinite(value)) throw BadRequest(what + " holds a number that is too large");
    return value;
}

Arguments Arguments::Parse(std::string_view body) {
    json::value value = ParseInput(body, "The body");
    if (!value.is_object()) throw BadRequest("The body must be a JSON object");
    return Arguments(std::move(value.get_object()));
}

QString Arguments::Text(const std::string& key, int longest) const {
    QString text = Get<QString>(key);
    // QString counts UTF-16 units, so an emoji outside the basic plane counts as two characters.
    if (text.isEmpty() || text.size() > longest) {
        throw BadRequest('"' + key + "\" must have 1 to " + std::to_string(longest) + " characters");
    }
    return text;
}

int Arguments::Positive(const std::string& key) const {
    const int number = Get<int>(key);
    if (number < 1) throw BadRequest('"' + key + "\" must be at least 1");
    return number;
}

}  // namespace server
