/*
 * Answers for nodes at any depth from a map of stored documents. A path may lie above the
 * documents, name one or point inside one, and the layout's document depth tells which. Above
 * them, NodeText and ChildrenOf call each other down the tree to join documents into one object;
 * inside one, its text is parsed and followed key by key.
 */
#include "server/tree/Nodes.h"

#include <algorithm>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "server/base/Errors.h"
#include "server/tree/Layout.h"

namespace server {
namespace {

bool IsAboveDocuments(const Path& path) {
    return path.Depth() < Locate(path).documentDepth;
}

/// The value of a node that is a document or lies inside one.
json::value ValueInDocument(const Documents& documents, const Path& path) {
    const size_t depth = Locate(path).documentDepth;
    const auto document = documents.find(path.Prefix(depth).Text());
    if (document == documents.end()) return nullptr;
    const auto segments = path.Segments();
    // The callers rule out a path above the documents, so `depth` is within the segments:
    // "Raffles/r1/startTime" looks up "Raffles/r1" and descends by "startTime". The result is a
    // copy, since the parsed document ends with this statement.
    return Descend(ParseStored(document->second), std::span(segments).subspan(depth));
}

}  // namespace

json::value ParseStored(std::string_view text) {
    // Deeper than any input: a value may have been written far inside a document.
    json::parse_options options;
    options.max_depth = 128;
    return json::parse(text, {}, options);
}

// The result refers into `root` or to a shared null, so `root` must outlive it. A value on the way
// that is no object, even an array, ends the walk with null.
const json::value& Descend(const json::value& root, std::span<const std::string_view> keys) {
    static const json::value nothing;
    const json::value* node = &root;
    for (const std::string_view key : keys) {
        node = node->is_object() ? node->get_object().if_contains(key) : nullptr;
        if (!node) return nothing;
    }
    return *node;
}

void Assign(json::value& root, std::span<const std::string_view> keys, json::value value) {
    if (keys.empty()) {
        root = std::move(value);
    } else if (!value.is_null()) {
        // A plain value or an array on the way gives place to an object.
        if (!root.is_object()) root.emplace_object();
        Assign(root.get_object()[keys.front()], keys.subspan(1), std::move(value));
    } else if (json::object* object = root.if_object(); object && object->contains(keys.front())) {
        if (keys.size() > 1) return Assign(object->at(keys.front()), keys.subspan(1), nullptr);
        // Boost's erase would move the last entry into the gap, so {a, b, c} without a would
        // become {c, b}. Rebuilding keeps the order.
        json::object rest;
        for (auto& entry : *object) {
            if (entry.key() != keys.front()) rest.emplace(entry.key(), std::move(entry.value()));
        }
        *object = std::move(rest);
    }
}

std::string ObjectText(const std::vector<Child>& children) {
    if (children.empty()) return "null";
    std::string text;
    for (const Child& child : children) {
        text += text.empty() ? '{' : ',';
        text += json::serialize(json::string_view(child.key));
        text += ':';
        text += child.json;
    }
    return text += '}';
}

std::string NodeText(const Documents& documents, const Path& path) {
    if (const auto document = documents.find(path.Text()); document != documents.end()) return document->second;
    return IsAboveDocuments(path) ? ObjectText(ChildrenOf(documents, path))
                                  : JsonText(ValueInDocument(documents, path));
}

std::vector<Child> ChildrenOf(const Documents& documents, const Path& path) {
    std::vector<Child> children;
    if (IsAboveDocuments(path)) {
        const std::string prefix = path.Text() + '/';
        std::string lastBranch;
        for (auto it = documents.lower_bound(prefix); it != documents.end() && it->first.starts_with(prefix); ++it) {
            const size_t slash = it->first.find('/', prefix.size());
            const std::string key = it->first.substr(prefix.size(), slash - prefix.size());
            if (slash == std::string::npos) {
                children.push_back({key, it->second});
            } else if (std::exchange(lastBranch, key) != key) {
                // Documents of one branch lie side by side in the map, so comparing with the last
                // branch is enough to add it once.
                children.push_back({key, NodeText(documents, path / key)});
            }
        }
    } else if (const json::value node = ValueInDocument(documents, path); node.is_object()) {
        for (const auto& entry : node.get_object()) {
            if (!entry.value().is_null()) children.push_back({entry.key(), JsonText(entry.value())});
        }
    }
    // Paths sort differently from keys: "a-b/x" comes before "a/x", since '-' is less than '/',
    // yet "a" comes before "a-b".
    if (!std::ranges::is_sorted(children, {}, &Child::key)) std::ranges::sort(children, {}, &Child::key);
    return children;
}

}  // namespace server
