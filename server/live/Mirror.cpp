/*
 * Keeps a watched node's documents in step with the commits and turns each difference into events.
 * Apply renders the node before and after Store changes the copy, and the two renderings decide
 * which events come out. Initial makes the first events from the copy as it stands.
 */
#include "server/live/Mirror.h"

namespace server {
namespace {

Event MakeEvent(EventKind kind, std::string_view key, const std::string& value) {
    return {kind, "\"key\":" + JsonText(json::string(key)) + ",\"value\":" + value};
}

}  // namespace

std::vector<Event> Mirror::Initial(EventKind kind) const {
    std::vector<Event> events;
    if (kind == EventKind::Value) events.push_back(MakeEvent(kind, m_Path.Name(), NodeText(m_Documents, m_Path)));
    if (kind == EventKind::Added) {
        for (const Child& child : ChildrenOf(m_Documents, m_Path))
            events.push_back(MakeEvent(kind, child.key, child.json));
    }
    return events;
}

// The changes must not be empty, since the first one tells whether the node lies inside a document
// or above it.
std::vector<Event> Mirror::Apply(const std::vector<Change>& changes, Wanted wanted) {
    // A node inside a document may stay the same while the document changes.
    const bool insideDocument = m_Path.Depth() > changes.front().path.Depth();
    const std::string oldValue = wanted.value && insideDocument ? NodeText(m_Documents, m_Path) : "";
    // Both old texts have to be taken before Store, which overwrites the documents they are
    // rendered from.
    const ChildTexts before = wanted.children ? ChildrenTouchedBy(changes) : ChildTexts();

    std::vector<Event> events;
    if (!Store(changes)) return events;

    if (wanted.children) {
        const ChildTexts after = ChildrenTouchedBy(changes);
        for (const auto& [key, text] : before) {
            if (!after.contains(key)) events.push_back(MakeEvent(EventKind::Removed, key, text));
        }
        for (const auto& [key, text] : after) {
            if (!before.contains(key)) {
                events.push_back(MakeEvent(EventKind::Added, key, text));
            } else if (before.at(key) != text) {
                events.push_back(MakeEvent(EventKind::Changed, key, text));
            }
        }
    }
    if (wanted.value) {
        const std::string value = NodeText(m_Documents, m_Path);
        if (value != oldValue) events.push_back(MakeEvent(EventKind::Value, m_Path.Name(), value));
    }
    return events;
}

Mirror::ChildTexts Mirror::ChildrenTouchedBy(const std::vector<Change>& changes) const {
    ChildTexts children;
    // One document may hold all of the children here, so they are all compared.
    if (m_Path.Depth() >= changes.front().path.Depth()) {
        for (Child& child : ChildrenOf(m_Documents, m_Path)) children.emplace(child.key, std::move(child.json));
        return children;
    }
    for (const Change& change : changes) {
        // Only the child above each changed document is rendered: for the node Users, a change at
        // Users/u1/data touches Users/u1. Several changes below one child render it once.
        const Path child = change.path.Prefix(m_Path.Depth() + 1);
        if (const std::string key(child.Name()); !children.contains(key)) children[key] = NodeText(m_Documents, child);
    }
    // A child without a value renders as null. Leaving it out lets Apply see a deletion as Removed
    // and a first value as Added.
    std::erase_if(children, [](const auto& child) { return child.second == "null"; });
    return children;
}

/// Answers whether anything became different.
bool Mirror::Store(const std::vector<Change>& changes) {
    bool different = false;
    for (const auto& [path, text] : changes) {
        if (!text) {
            different |= m_Documents.erase(path.Text()) > 0;
        } else if (std::string& stored = m_Documents[path.Text()]; stored != *text) {
            stored = *text;
            different = true;
        }
    }
    return different;
}

}  // namespace server
