#pragma once

#include <functional>
#include <map>
#include <memory>

#include "server/base/TaskPool.h"
#include "server/http/Transport.h"
#include "server/live/Mirror.h"

namespace server {

struct Listener {
    LiveSocket* socket;
    int64_t id;

    auto operator<=>(const Listener&) const = default;
};

/// Who listens to which node, and the events for them. It lives on the hub's thread.
class Watches {
public:
    using Send = std::function<void(LiveSocket&, std::string events)>;

    Watches(Store& store, TaskPool& workers, TaskPool& thread, Send send)
        : m_Store(store), m_Workers(workers), m_Thread(thread), m_Send(std::move(send)) {}

    /// Tells the listener what is there, then that it is ready, once every commit that it is told of is durable. `done`
    /// runs once the store has been read for it.
    void Add(const Path& path, Listener listener, EventKind kind, std::function<void()> done);
    void Remove(const Path& path, Listener listener);

    /// Passes on the changes of one transaction.
    void Publish(int64_t revision, const std::vector<Change>& changes);
    /// Every commit up to `revision` is durable and has been published, or need not be. A store may show a commit
    /// before it is durable, so a node read at a later revision is shown only once this has reached it.
    void Published(int64_t revision);
    /// The next listener of a node has it read anew.
    void ForgetCopies();

private:
    struct Watch {
        Path path;
        std::map<Listener, EventKind> listeners;
        std::optional<Mirror> mirror;  // none until the node has been read
        bool loading = false;
        int64_t readAtRevision = 0;
        std::vector<std::pair<int64_t, std::vector<Change>>> missed;  // while it was being read
    };

    void Load(std::shared_ptr<Watch> watch, std::function<void()> done);
    void Begin(const std::shared_ptr<Watch>& watch, int64_t revision, Documents documents);
    bool IsShown(const Watch& watch) const { return watch.mirror && watch.readAtRevision <= m_Published; }
    void GreetAll(Watch& watch);
    void Greet(const Watch& watch, Listener listener, EventKind kind);
    void Apply(Watch& watch, int64_t revision, std::vector<Change> changes);

    Store& m_Store;
    TaskPool& m_Workers;
    TaskPool& m_Thread;
    Send m_Send;
    std::map<std::string, std::shared_ptr<Watch>, std::less<>> m_ByPath;
    int64_t m_Published = 0;
    std::multimap<int64_t, std::weak_ptr<Watch>> m_Unshown;  // by the revision they were read at
};

}  // namespace server
