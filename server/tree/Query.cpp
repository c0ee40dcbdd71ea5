/*
 * Turns a query into a range of byte strings, and can answer it in memory. ToRange checks the
 * query and encodes its bounds with ValueBytes, the same encoding that SortBytes gives a child's
 * field, so a plain byte comparison puts values of mixed types in order. Select applies such a
 * range to children that are already loaded.
 */
#include "server/tree/Query.h"

#include <algorithm>
#include <bit>

#include "server/base/Errors.h"

namespace server {
namespace {

/// Above every sort key, and above every key too, since UTF-8 never holds this byte.
constexpr char kHighest[] = "\xff";

std::string NumberBytes(double number) {
    // With the sign bit flipped, and all bits of a negative number, doubles order as unsigned integers do.
    auto bits = std::bit_cast<uint64_t>(number == 0 ? 0.0 : number);
    // For example, 1.0 is 3FF0... and becomes BFF0..., while -1.0 is BFF0... and becomes 400F...,
    // which is lower. The bytes then go out highest first, because string comparison starts at the
    // front.
    bits = bits >> 63 ? ~bits : bits | uint64_t(1) << 63;
    std::string bytes;
    for (int shift = 56; shift >= 0; shift -= 8) bytes += char(bits >> shift);
    return bytes;
}

// The leading digit ranks the type, so a number sorts below a text whatever follows it. Maps and
// lists share "5", which leaves their order to the key.
std::string ValueBytes(const json::value& value) {
    if (value.is_null()) return "0";
    if (value.is_bool()) return value.get_bool() ? "2" : "1";
    if (value.is_number()) return '3' + NumberBytes(value.to_number<double>());
    if (value.is_string()) return '4' + std::string(value.get_string());
    return "5";
}

// A null bound means that none was given, and `open` takes its place: the empty string below,
// kHighest above.
std::string Bound(const Query& query, const json::value& value, const char* open) {
    if (value.is_null()) return open;
    if (value.is_structured()) throw BadRequest("A query's bound must be a number, a text or a boolean");
    if (!query.orderBy.empty()) return ValueBytes(value);
    if (!value.is_string()) throw BadRequest("Without orderBy, a query's bounds are keys and must be texts");
    return std::string(value.get_string());
}

}  // namespace

std::string SortBytes(const json::value& node, std::string_view field) {
    return ValueBytes(Descend(node, {&field, 1}));
}

Range ToRange(const Query& query) {
    const bool exact = !query.equalTo.is_null();
    if (exact && !(query.startAt.is_null() && query.endAt.is_null())) {
        throw BadRequest("equalTo cannot be combined with startAt or endAt");
    }
    if (query.first && query.last) throw BadRequest("first cannot be combined with last");
    const std::optional<int> limit = query.last ? query.last : query.first;
    if (limit && *limit < 1) throw BadRequest("A query's limit must be at least 1");

    return {.field = query.orderBy,
            .from = Bound(query, exact ? query.equalTo : query.startAt, ""),
            .to = Bound(query, exact ? query.equalTo : query.endAt, kHighest),
            .limit = limit,
            .backwards = query.last.has_value()};
}

std::vector<Child> Select(std::vector<Child> children, const Range& range) {
    // The key in the pair settles ties, and keeps children with equal values from replacing each
    // other in the map.
    std::map<std::pair<std::string, std::string>, Child*> ordered;
    for (Child& child : children) {
        std::string bytes = range.field.empty() ? child.key : SortBytes(ParseStored(child.json), range.field);
        if (range.from <= bytes && bytes <= range.to) ordered.emplace(std::pair(std::move(bytes), child.key), &child);
    }

    std::vector<Child> selected;
    for (const auto& [position, child] : ordered) selected.push_back(std::move(*child));
    // Reversing before the cut keeps the highest children: keys a, b, c with a limit of 2 give c,
    // b. The result stays in descending order.
    if (range.backwards) std::ranges::reverse(selected);
    if (range.limit && std::ssize(selected) > *range.limit) selected.resize(*range.limit);
    return selected;
}

}  // namespace server
