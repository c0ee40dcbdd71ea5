/*
 * Answers reads of nodes from the documents that hold them. Locate tells at what depth documents
 * lie for a path: a shallower node is put together from the documents below it, a deeper one is
 * taken from the single document that holds it. Queries for children use the store's index where
 * the layout provides one, and otherwise filter in memory with Select.
 */
#include "server/tree/TreeReader.h"

#include <algorithm>

#include "server/tree/Layout.h"

namespace server {
namespace {

bool HasIndex(const Path& path, const std::string& field) {
    const auto [kind, documentDepth] = Locate(path);
    // Below a fixed name such as "SurveyCenter", documents may have deeper nodes for siblings.
    const bool isCollection = kind && path.Depth() + 1 == documentDepth && !std::isalpha(kind->pattern.back());
    // An empty field orders by key, which a collection can do without an entry in `indexes`.
    return isCollection && (field.empty() || std::ranges::count(kind->indexes, field));
}

}  // namespace

std::string TreeReader::Text(const Path& path) {
    return NodeText(DocumentsOf(path), path);
}

std::vector<Child> TreeReader::ChildTexts(const Path& path, const Query& query) {
    const Range range = ToRange(query);
    std::vector<Child> children;
    if (HasIndex(path, range.field)) {
        // The other branch reports its read through DocumentsOf, so this one has to do it itself.
        Reading(path);
        for (Document& document : m_Store.Scan(path.Text(), range)) {
            children.push_back({document.path.substr(path.Text().size() + 1), std::move(document.json)});
        }
    } else {
        children = Select(ChildrenOf(DocumentsOf(path), path), range);
    }
    // A backwards range arrives highest first. Turning c, b into b, c gives callers ascending
    // order for `last` as well.
    if (range.backwards) std::ranges::reverse(children);
    return children;
}

Documents TreeReader::DocumentsOf(const Path& path) {
    Reading(path);
    const auto [kind, documentDepth] = Locate(path);
    if (!kind) throw std::logic_error("The layout has no place for " + path.Text());

    Documents documents;
    if (path.Depth() < documentDepth) {
        m_Store.ForEachBelow(path.Text(), [&](Document document) {
            documents.emplace_hint(documents.end(), std::move(document.path), std::move(document.json));
        });
    } else if (const Path holder = path.Prefix(documentDepth); auto text = m_Store.Get(holder.Text())) {
        documents.emplace(holder.Text(), std::move(*text));
    }
    return documents;
}

}  // namespace server
