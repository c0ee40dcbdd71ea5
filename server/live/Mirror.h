#pragma once

#include <vector>

#include "server/tree/TreeWriter.h"

namespace server {

/// Children are ordered by key and so never move: a listener may ask for Moved, but hears nothing.
enum class EventKind { Value, Added, Changed, Removed, Moved };

struct Event {
    EventKind kind;
    std::string members;  // `"key":…,"value":…`, ready to follow a listener's id
};

/// A copy of a watched node that follows the commits. All listeners of the node share it, so a change costs no read
/// of the store, however many hear of it.
class Mirror {
public:
    Mirror(Path path, Documents documents) : m_Path(std::move(path)), m_Documents(std::move(documents)) {}

    /// What a new listener is told first.
    std::vector<Event> Initial(EventKind kind) const;

    struct Wanted {
        bool value = false;
        bool children = false;
    };
    /// Takes in one transaction's changes to the node's documents, and answers what became different.
    std::vector<Event> Apply(const std::vector<Change>& changes, Wanted wanted);

private:
    using ChildTexts = std::map<std::string, std::string>;

    ChildTexts ChildrenTouchedBy(const std::vector<Change>& changes) const;
    bool Store(const std::vector<Change>& changes);

    Path m_Path;
    Documents m_Documents;
};

}  // namespace server
