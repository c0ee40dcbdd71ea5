#pragma once

#include "server/tree/TreeReader.h"

namespace server {

/// A document as a transaction left it. Without `json` it was removed.
struct Change {
    Path path;
    std::optional<std::string> json;
};

/// Turns writes of nodes into writes of documents and their sort keys, and notes them for the listeners.
class TreeWriter {
public:
    explicit TreeWriter(StoreWriter& store) : m_Store(store) {}

    /// Replaces the node; null removes it. `expiresAt` applies to every document written.
    void Set(const Path& path, json::value value, std::optional<int64_t> expiresAt = {});

    /// Removes at most `limit` expired documents, and answers how many.
    int RemoveExpired(int64_t now, int limit);
    /// Rebuilds the indexes whose line in the layout has changed since they were built.
    void UpdateIndexes();

    bool HasChanges() const { return !m_Changes.empty(); }
    std::vector<Change> TakeChanges() { return std::exchange(m_Changes, {}); }

private:
    void SetDocuments(const Path& path, const json::value& value, std::optional<int64_t> expiresAt, Documents& stale);
    void Put(const Path& path, const json::value& value, std::optional<int64_t> expiresAt);
    void Erase(const Path& path);

    StoreWriter& m_Store;
    std::vector<Change> m_Changes;
};

}  // namespace server
