#pragma once

#include "core/records/Json.h"
#include "server/storage/Store.h"
#include "server/tree/Path.h"
#include "server/tree/Query.h"

namespace server {

/// Reads nodes from one consistent view of the store. It checks no access rights.
class TreeReader {
public:
    explicit TreeReader(StoreReader& store) : m_Store(store) {}
    virtual ~TreeReader() = default;

    /// Null when there is no such node.
    json::value Get(const Path& path) { return ParseStored(Text(path)); }
    bool Exists(const Path& path) { return Text(path) != "null"; }

    template <class T>
    std::optional<T> Find(const Path& path) {
        return TryFromJson<T>(Get(path));
    }

    /// The node's children that are a T, in the query's order.
    template <class T = json::value>
    OrderedMap<T> Children(const Path& path, const Query& query = {}) {
        OrderedMap<T> result;
        for (const Child& child : ChildTexts(path, query)) {
            if (auto value = TryFromJson<T>(ParseStored(child.json))) result[ToQString(child.key)] = std::move(*value);
        }
        return result;
    }

    // The same as JSON text, which most nodes are served as without being parsed.
    std::string Text(const Path& path);
    std::vector<Child> ChildTexts(const Path& path, const Query& query);

    /// The document that holds the node, or all those below it.
    Documents DocumentsOf(const Path& path);

    int64_t Revision() { return m_Store.Revision(); }

protected:
    /// Told of each node before it is read.
    virtual void Reading(const Path& /*path*/) {}

private:
    StoreReader& m_Store;
};

}  // namespace server
