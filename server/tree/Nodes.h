#pragma once

// Working on nodes in memory.

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/records/Json.h"
#include "server/tree/Path.h"

namespace server {

struct Child {
    std::string key;
    std::string json;
};

/// Stored documents by path.
using Documents = std::map<std::string, std::string>;

json::value ParseStored(std::string_view text);

/// The value at `keys` inside `root`; null when there is none.
const json::value& Descend(const json::value& root, std::span<const std::string_view> keys);
/// Sets the value at `keys` inside `root`. Null removes it. Maps keep their order.
void Assign(json::value& root, std::span<const std::string_view> keys, json::value value);

/// The children as the text of a JSON object, or "null" when there are none.
std::string ObjectText(const std::vector<Child>& children);

/// The text of the node at `path`, made from the documents that hold it or lie below it.
std::string NodeText(const Documents& documents, const Path& path);
/// Likewise its children, by key.
std::vector<Child> ChildrenOf(const Documents& documents, const Path& path);

}  // namespace server
