/*
 * Carries nodes and their changes to the sockets that listen. The first listener of a path has the
 * node read on a worker, and the result is posted back to the hub's thread, where the watch gets
 * its mirror. Commits that arrive during the read wait in the watch; later ones go from Publish
 * through Apply to the mirror, whose events are sent to the listeners of the matching kind. A
 * watch read at a revision not yet published waits for Published before anyone is greeted.
 */
#include "server/live/Watches.h"

#include "server/base/Log.h"

namespace server {
namespace {

// The objects are joined by commas without brackets around them. For id 7, the ready event is
// {"id":7,"ready":true}.
void AppendEvent(std::string& text, int64_t id, std::string_view members) {
    text += text.empty() ? "{\"id\":" : ",{\"id\":";
    text += std::to_string(id);
    text += ',';
    text += members;
    text += '}';
}

}  // namespace

void Watches::Add(const Path& path, Listener listener, EventKind kind, std::function<void()> done) {
    std::shared_ptr<Watch>& watch = m_ByPath[path.Text()];
    if (!watch) watch = std::make_shared<Watch>(Watch{path});
    // The same socket and id again replace the earlier kind, so a listener has one kind per path.
    watch->listeners[listener] = kind;

    if (!watch->mirror && !watch->loading) return Load(watch, std::move(done));
    // A listener that joins during the read, or before its revision is published, is greeted later
    // by GreetAll.
    if (IsShown(*watch)) Greet(*watch, listener, kind);
    done();
}

// Expects a path that is still watched. The last listener to leave drops the copy too, while a
// read under way keeps its own hold on the watch.
void Watches::Remove(const Path& path, Listener listener) {
    const auto watch = m_ByPath.find(path.Text());
    watch->second->listeners.erase(listener);
    if (watch->second->listeners.empty()) m_ByPath.erase(watch);
}

// The watch collects commits from before the read begins, and the read's revision says which of them it already
// holds. So a listener misses no change and hears none twice.
void Watches::Load(std::shared_ptr<Watch> watch, std::function<void()> done) {
    watch->loading = true;
    m_Workers.Post([this, watch, done] {
        int64_t revision = 0;
        std::optional<Documents> documents;
        try {
            m_Store.Read([&](StoreReader& store) {
                // The revision is taken in the same read as the documents, because Apply relies on
                // it to tell which commits they contain.
                revision = store.Revision();
                documents = TreeReader(store).DocumentsOf(watch->path);
            });
        } catch (...) {
            Log("Reading a node for its listeners failed: " + Describe(std::current_exception()));
        }
        m_Thread.Post([this, watch, done, revision, documents = std::move(documents)]() mutable {
            watch->loading = false;
            if (documents) {
                Begin(watch, revision, std::move(*documents));
            } else {
                // Their clients reconnect and listen again.
                for (const auto& [listener, kind] : watch->listeners) listener.socket->Close();
            }
            done();
        });
    });
}

void Watches::Begin(const std::shared_ptr<Watch>& watch, int64_t revision, Documents documents) {
    watch->mirror.emplace(watch->path, std::move(documents));
    watch->readAtRevision = revision;
    if (!IsShown(*watch)) {
        // Those that it missed were published, so it holds them already.
        watch->missed.clear();
        m_Unshown.emplace(revision, watch);
        return;
    }
    GreetAll(*watch);
    // The greeting shows the node as it was read, so the missed commits follow it. With a read at
    // 12 and 11 to 14 missed, Apply skips 11 and 12 and passes on 13 and 14.
    for (auto& [later, changes] : std::exchange(watch->missed, {})) Apply(*watch, later, std::move(changes));
}

void Watches::GreetAll(Watch& watch) {
    for (const auto& [listener, kind] : watch.listeners) Greet(watch, listener, kind);
}

void Watches::Greet(const Watch& watch, Listener listener, EventKind kind) {
    std::string text;
    for (const Event& event : watch.mirror->Initial(kind)) AppendEvent(text, listener.id, event.members);
    // Ready closes the same message, so a listener hears something even when the node has no
    // children.
    AppendEvent(text, listener.id, "\"ready\":true");
    m_Send(*listener.socket, std::move(text));
}

void Watches::Publish(int64_t revision, const std::vector<Change>& changes) {
    // Grouping by watch gives each mirror the whole transaction in one Apply, so listeners see no
    // state halfway through it.
    std::map<Watch*, std::vector<Change>> affected;
    for (const Change& change : changes) {
        // The document and its ancestors, then the nodes inside it.
        const std::string inside = change.path.Text() + '/';
        // For Users/u1/data this looks up Users, Users/u1 and Users/u1/data. The loop below then
        // finds nodes such as Users/u1/data/coins, and the trailing slash keeps out
        // Users/u1/data2.
        for (size_t end = inside.find('/'); end != std::string::npos; end = inside.find('/', end + 1)) {
            const auto watch = m_ByPath.find(std::string_view(inside).substr(0, end));
            if (watch != m_ByPath.end()) affected[watch->second.get()].push_back(change);
        }
        for (auto it = m_ByPath.lower_bound(inside); it != m_ByPath.end() && it->first.starts_with(inside); ++it) {
            affected[it->second.get()].push_back(change);
        }
    }
    for (auto& [watch, relevant] : affected) Apply(*watch, revision, std::move(relevant));
}

// A watch read at 12 is greeted once this reaches 12. That has to happen before 13 is passed to
// Publish, or the events of 13 would go out ahead of the greeting.
void Watches::Published(int64_t revision) {
    m_Published = std::max(m_Published, revision);
    for (auto it = m_Unshown.begin(); it != m_Unshown.end() && it->first <= m_Published; it = m_Unshown.erase(it)) {
        if (const std::shared_ptr<Watch> watch = it->second.lock()) GreetAll(*watch);
    }
}

void Watches::ForgetCopies() {
    // A read that is under way then ends in a watch that has no listeners.
    for (auto& [path, watch] : m_ByPath) {
        // The new watch keeps the listeners but has neither a mirror nor a read under way, which
        // is what makes the next Add load it.
        watch = std::make_shared<Watch>(Watch{watch->path, std::exchange(watch->listeners, {})});
    }
}

void Watches::Apply(Watch& watch, int64_t revision, std::vector<Change> changes) {
    if (!watch.mirror) {
        watch.missed.emplace_back(revision, std::move(changes));
        return;
    }
    if (revision <= watch.readAtRevision) return;

    Mirror::Wanted wanted;
    // The wishes of all listeners are combined, so the mirror compares once and renders only what
    // somebody asked for.
    for (const auto& [listener, kind] : watch.listeners)
        (kind == EventKind::Value ? wanted.value : wanted.children) = true;

    const std::vector<Event> events = watch.mirror->Apply(changes, wanted);
    for (const auto& [listener, kind] : watch.listeners) {
        std::string text;
        for (const Event& event : events) {
            if (event.kind == kind) AppendEvent(text, listener.id, event.members);
        }
        if (!text.empty()) m_Send(*listener.socket, std::move(text));
    }
}

}  // namespace server
