#pragma once

#include <optional>
#include <string>

#include "core/records/Json.h"
#include "server/storage/Store.h"
#include "server/tree/Nodes.h"

namespace server {

/// Picks children of a node: `{.orderBy = "startTime", .startAt = now, .first = 10}`.
///
/// Values order as null, false, true, numbers, texts (by bytes), then maps and lists; ties order by key.
struct Query {
    std::string orderBy;  // a field of the children; empty orders by key
    // Inclusive bounds. Null leaves that end open.
    json::value startAt;
    json::value endAt;
    json::value equalTo;
    std::optional<int> first;
    std::optional<int> last;
};

/// Bytes that compare as the value of the node's `field` orders.
std::string SortBytes(const json::value& node, std::string_view field);

/// Throws a 400 for a query that contradicts itself.
Range ToRange(const Query& query);

/// What a store's index would answer, worked out in memory.
std::vector<Child> Select(std::vector<Child> children, const Range& range);

}  // namespace server
