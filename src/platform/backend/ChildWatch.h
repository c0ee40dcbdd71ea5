#pragma once

#include <map>
#include <set>

#include "platform/backend/DatabaseEvent.h"
#include "platform/runtime/Component.h"

/// Follows the children of one node for all who listen to them. It remembers what it has reported, so after a break in
/// the connection they hear just what was added, changed and removed meanwhile.
class ChildWatch : public Component {
public:
    explicit ChildWatch(const QString& path);

    void AddListener(int id, ChildEvent kind, DatabaseHandler handler);
    void RemoveListener(int id) { m_Listeners.erase(id); }
    bool HasListeners() const { return !m_Listeners.empty(); }
    /// Stops listening, and destroys the watch.
    void Close();

private:
    struct Listener {
        ChildEvent kind;
        DatabaseHandler handler;
        bool upToDate = true;
    };

    Routine TellKnownChildren(int id);
    void OnPresent(const DatabaseEvent& event);
    void OnRemoved(const DatabaseEvent& event);
    void DoubtAll();
    void RemoveUnconfirmed();
    void Tell(std::optional<ChildEvent> kind, const DatabaseEvent& event);

    std::vector<int> m_Streams;
    std::map<int, Listener> m_Listeners;
    std::map<QString, std::string> m_Children;  // as JSON texts
    std::set<QString> m_Unconfirmed;            // those that this connection has not mentioned yet
};
