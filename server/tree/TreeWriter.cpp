/*
 * Maps a write at any depth of the tree onto whole documents. A node at or inside a document leads
 * to one Put or Erase; a node above the documents is split into them, and those the new value
 * leaves out are erased. Put and Erase also append to m_Changes, so a document written or removed
 * by going to m_Store directly would not reach whoever calls TakeChanges.
 */
#include "server/tree/TreeWriter.h"

#include "server/base/Errors.h"
#include "server/tree/Layout.h"

namespace server {
namespace {

std::vector<SortKey> SortKeysOf(const NodeKind& kind, const json::value& document) {
    std::vector<SortKey> keys;
    for (const std::string& field : kind.indexes) keys.push_back({field, SortBytes(document, field)});
    return keys;
}

}  // namespace

void TreeWriter::Set(const Path& path, json::value value, std::optional<int64_t> expiresAt) {
    const auto [kind, documentDepth] = Locate(path);
    if (kind && path.Depth() >= documentDepth) {
        const Path holder = path.Prefix(documentDepth);
        const auto segments = path.Segments();
        // When the whole document is replaced, there is no need to read the old one. Otherwise it
        // is loaded, and the value goes in at the segments below the document: with documents at
        // depth 2, a path of depth 3 leaves one segment to walk.
        json::value document = holder == path ? nullptr : TreeReader(m_Store).Get(holder);
        Assign(document, std::span(segments).subspan(documentDepth), std::move(value));
        return document.is_null() ? Erase(holder) : Put(holder, document, expiresAt);
    }

    // Starts with the documents now below the path; SetDocuments strikes off those it rewrites,
    // and the rest are erased. If a and b are stored and the new value holds b and c, then a is
    // what remains to erase.
    Documents stale = TreeReader(m_Store).DocumentsOf(path);
    SetDocuments(path, value, expiresAt, stale);
    for (const auto& document : stale) Erase(Path::Parse(document.first));
}

/// Walks `value` down to the depth of documents and writes them, taking each off the `stale` list.
void TreeWriter::SetDocuments(const Path& path, const json::value& value, std::optional<int64_t> expiresAt,
                              Documents& stale) {
    // Skipping a null leaves its documents on the `stale` list, and that is how they come to be
    // removed.
    if (value.is_null()) return;
    const auto [kind, documentDepth] = Locate(path);
    if (!kind) throw BadRequest("There is no node " + path.Text());
    if (path.Depth() == documentDepth) {
        stale.erase(path.Text());
        return Put(path, value, expiresAt);
    }
    if (!value.is_object()) throw BadRequest(path.Text() + " must be a JSON object");
    for (const auto& child : value.get_object()) {
        SetDocuments(path / std::string_view(child.key()), child.value(), expiresAt, stale);
    }
}

void TreeWriter::Put(const Path& path, const json::value& value, std::optional<int64_t> expiresAt) {
    Document document{path.Text(), JsonText(value)};
    m_Store.Put(document, expiresAt);
    // The path must lie where the layout has a kind, since the pointer is used unchecked. Set and
    // SetDocuments test that before they call.
    if (const NodeKind& kind = *Locate(path).kind; !kind.indexes.empty()) {
        m_Store.SetSortKeys(path.Text(), SortKeysOf(kind, value));
    }
    m_Changes.push_back({path, std::move(document.json)});
}

void TreeWriter::Erase(const Path& path) {
    m_Store.Erase(path.Text());
    m_Changes.push_back({path, std::nullopt});
}

// An answer equal to `limit` means that more expired documents may remain. Going through Erase
// records each removal as a change.
int TreeWriter::RemoveExpired(int64_t now, int limit) {
    const std::vector<std::string> paths = m_Store.ExpiredPaths(now, limit);
    for (const std::string& path : paths) Erase(Path::Parse(path));
    return int(paths.size());
}

void TreeWriter::UpdateIndexes() {
    const Path recordPath = "System/Meta/indexes";
    const auto built = TreeReader(m_Store).Find<json::object>(recordPath).value_or(json::object());
    json::object wanted;
    for (const NodeKind& kind : Layout()) {
        if (kind.indexes.empty()) continue;
        // Noted before the comparison, so that the record written at the end also lists the kinds
        // whose indexes are up to date.
        const json::value& fields = wanted[kind.pattern] = json::array(kind.indexes.begin(), kind.indexes.end());
        if (built.contains(kind.pattern) && built.at(kind.pattern) == fields) continue;

        const std::string fixedPart = kind.pattern.substr(0, kind.pattern.find_first_of("*{") - 1);
        m_Store.ForEachBelow(fixedPart, [&](const Document& document) {
            // Documents of other kinds can lie below the same fixed part, and their sort keys must
            // stay as they are.
            if (Locate(Path::Parse(document.path)).kind != &kind) return;
            m_Store.SetSortKeys(document.path, SortKeysOf(kind, ParseStored(document.json)));
        });
    }
    // Written after the rebuilds, so the record does not name an index before its sort keys are
    // set.
    if (wanted != built) Set(recordPath, std::move(wanted));
}

}  // namespace server
