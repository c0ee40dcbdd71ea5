#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Callback.h"

/// What a listener hears: a node's or a child's value, or an error.
struct DatabaseEvent {
    QString key;
    json::value value;  // null when the node does not exist
    QString error;

    bool Failed() const { return !error.isEmpty(); }
    /// Nothing when the node is missing or is no T.
    template <class T>
    std::optional<T> As() const {
        return TryFromJson<T>(value);
    }
};

using DatabaseHandler = Callback<const DatabaseEvent&>;

enum class ChildEvent { ADDED = 0, CHANGED = 1, REMOVED = 2, MOVED = 3 };

/// "added", "changed", "removed" or "moved".
QString ChildEventName(ChildEvent event);
