/*
 * Serves the live connections: signs clients in, keeps their listeners and passes on committed
 * changes and push messages. Calls from outside post their work to m_Thread, whose tasks share the
 * client tables without a lock here. Token checks read the store on the workers and return to
 * m_Thread with the result. A client is asked for its next message when the last one has been
 * dealt with, and leaves the tables when its socket reports that it has closed.
 */
#include "server/live/LiveHub.h"

#include "server/base/Log.h"
#include "server/tree/Layout.h"

namespace server {
namespace {

constexpr size_t kMostListeners = 512;
constexpr int kLongestPath = 4096;

EventKind ParseKind(const QString& name) {
    using enum EventKind;
    static const std::map<QString, EventKind> kinds = {
        {"value", Value}, {"added", Added}, {"changed", Changed}, {"removed", Removed}, {"moved", Moved}};
    if (!kinds.contains(name)) throw BadRequest("\"event\" must be value, added, changed, removed or moved");
    return kinds.at(name);
}

// The id tells the client which of its messages failed. Errors that concern the whole connection
// carry none.
std::string ErrorEvent(const RequestError& error, std::optional<int64_t> id = {}) {
    Log("live " + error.tag + ": " + error.what());
    json::object event{{"error", error.tag}, {"message", error.what()}};
    if (id) event["id"] = *id;
    return JsonText(event);
}

RequestError TokenEnded() {
    return Unauthenticated("The ID token has ended");
}

}  // namespace

// The callback looks the socket up with at(), which throws for an unknown one. So a client's
// watches must be removed before its entry in m_Clients, as Forget does.
LiveHub::LiveHub(const Settings& settings, Store& store, TaskPool& workers)
    : m_Settings(settings),
      m_Store(store),
      m_Workers(workers),
      m_Watches(store, workers, m_Thread,
                [this](LiveSocket& socket, std::string events) { Send(m_Clients.at(&socket), std::move(events)); }) {}

void LiveHub::Opened(LiveSocketPtr socket) {
    m_Thread.Post([this, socket] {
        m_Clients[socket.get()].socket = socket;
        socket->ReadNext();
    });
    // The weak pointer keeps this timer from holding a closed socket in memory. Once the socket is
    // gone, lock() gives null, and Find has no client for that.
    m_Thread.PostAfter(m_Settings.requestTimeout, [this, weak = std::weak_ptr(socket)] {
        Client* client = Find(weak.lock());
        if (client && !client->user) Dismiss(*client, Unauthenticated("No \"auth\" message came"));
    });
}

void LiveHub::Received(LiveSocketPtr socket, std::string message) {
    m_Thread.Post([this, socket, message = std::move(message)] {
        if (Client* client = Find(socket)) Handle(*client, message);
    });
}

void LiveHub::Closed(LiveSocketPtr socket) {
    // Holding the pointer until the task has run keeps the address, which is the key in m_Clients,
    // from being reused by a new socket before then.
    m_Thread.Post([this, socket] { Forget(socket.get()); });
}

/// Each way through here ends by asking for the next message, or by closing.
void LiveHub::Handle(Client& client, const std::string& text) {
    // Declared outside the try so that the handler can name the message. It stays empty when the
    // text could not be parsed.
    std::optional<int64_t> id;
    try {
        const Arguments message = Arguments::Parse(text);
        id = message.Find<int64_t>("id");
        const QString op = message.Text("op");
        // This and "listen" return without reaching the ReadNext below: SignIn or the callback
        // given to m_Watches calls it later. So a "listen" sent right after "auth" is not read
        // before the sign-in is done.
        if (op == "auth") return CheckToken(client.socket, message.Get<QString>("idToken").toStdString());
        if (op == "listen") return Listen(client, message.Get<int64_t>("id"), message);
        if (op != "unlisten") throw BadRequest("\"op\" must be auth, listen or unlisten");
        Unlisten(client, message.Get<int64_t>("id"));
    } catch (const RequestError& error) {
        client.socket->Send(ErrorEvent(error, id));
    }
    client.socket->ReadNext();
}

void LiveHub::CheckToken(LiveSocketPtr socket, std::string idToken) {
    m_Workers.Post([this, socket, idToken] {
        try {
            m_Store.Read([&](StoreReader& store) {
                TreeReader tree(store);
                // The captures are evaluated here on the worker, so the revision and the user come
                // from the same read. If that read was at revision 40 and a token ended at 42, the
                // check starts over. A token that ends after SignIn is caught by EndTokenOf, which
                // then finds the client in m_ByUser.
                m_Thread.Post(
                    [this, socket, idToken, revision = tree.Revision(), user = Authenticate(tree, idToken, Now())] {
                        // Some token has ended since the read, and it may have been this one.
                        if (revision < m_LastTokenEnd) return CheckToken(socket, idToken);
                        if (Client* client = Find(socket)) SignIn(*client, user);
                    });
            });
        } catch (const RequestError& error) {
            socket->Send(ErrorEvent(error));
            socket->Close();
        } catch (...) {
            // An unexpected error goes to the log, and the client sees just the close.
            Log("Signing in a live connection failed: " + Describe(std::current_exception()));
            socket->Close();
        }
    });
}

void LiveHub::SignIn(Client& client, const SignedIn& user) {
    if (client.user && client.user->uid != user.uid) return Dismiss(client, Forbidden("A connection keeps its user"));
    // Signing in again as the same user replaces the token and its expiry but adds no second
    // entry, since Forget erases a single one.
    if (!client.user) m_ByUser.emplace(user.uid, &client);
    client.user = user;
    client.socket->ReadNext();
}

void LiveHub::Listen(Client& client, int64_t id, const Arguments& message) {
    if (!client.user) throw Unauthenticated("Send \"auth\" first");
    // A listener with the same id is replaced. This comes before the checks, so a "listen" that is
    // then rejected has still ended the old one.
    Unlisten(client, id);
    const Path path = Path::Parse(message.Text("path", kLongestPath).toStdString());
    const EventKind kind = ParseKind(message.Text("event"));
    if (!UserMayRead(client.user->uid, path)) throw Forbidden("This node is not yours to read");
    if (client.listeners.size() >= kMostListeners) throw BadRequest("This connection has too many listeners");

    client.listeners.emplace(id, path);
    // The callback holds the socket rather than the client, which may be forgotten before the call
    // comes.
    m_Watches.Add(path, {client.socket.get(), id}, kind, [socket = client.socket] { socket->ReadNext(); });
}

void LiveHub::Unlisten(Client& client, int64_t id) {
    // For an unknown id extract gives an empty handle, and nothing happens.
    if (const auto listener = client.listeners.extract(id))
        m_Watches.Remove(listener.mapped(), {client.socket.get(), id});
}

void LiveHub::Forget(LiveSocket* socket) {
    Client& client = m_Clients.at(socket);
    for (const auto& [id, path] : client.listeners) m_Watches.Remove(path, {socket, id});
    if (client.user) {
        // A user may have several connections, so this walks to the entry of this one. The loop
        // has no end check: it relies on SignIn having added the entry.
        auto entry = m_ByUser.lower_bound(client.user->uid);
        while (entry->second != &client) ++entry;
        m_ByUser.erase(entry);
    }
    // This goes last, because `client` refers into the map.
    m_Clients.erase(socket);
}

void LiveHub::Publish(Commit commit) {
    m_Thread.Post([this, commit = std::move(commit)] {
        // A node read at this revision is shown before its changes go out, which it holds already.
        m_Watches.Published(commit.revision);
        for (const Effects& effects : commit.transactions) {
            // Tokens end before the same transaction's changes go out, so a connection that loses
            // its token here is closed ahead of them.
            for (const Change& change : effects.changes) EndTokenOf(change, commit.revision);
            m_Watches.Publish(commit.revision, effects.changes);
            for (const PushMessage& push : effects.pushes) {
                for (auto [it, end] = m_ByUser.equal_range(push.uid); it != end; ++it) {
                    // Send may dismiss the client, but that leaves m_ByUser alone until the socket
                    // has closed, so the iterators stay valid.
                    Send(*it->second, "{\"push\":" + push.json + '}');
                }
            }
        }
    });
}

void LiveHub::PublishedUpTo(int64_t revision) {
    m_Thread.Post([this, revision] { m_Watches.Published(revision); });
}

void LiveHub::DisconnectAll(int64_t revision) {
    m_Thread.Post([this, revision] {
        // The clients stay in the tables for now. Each is forgotten when its own Closed arrives.
        for (const auto& [socket, client] : m_Clients) socket->Close();
        m_Watches.ForgetCopies();
        m_Watches.Published(revision);
    });
}

void LiveHub::EndTokenOf(const Change& change, int64_t revision) {
    // A change without JSON is a removal, and other changes to a token record end nothing.
    const std::optional<QString> uid = change.json ? std::nullopt : OwnerOfTokenRecord(change.path);
    if (!uid) return;
    // Noted even when the user has no connection here, since a check of this token may still be on
    // its way from a worker.
    m_LastTokenEnd = revision;
    for (auto [it, end] = m_ByUser.equal_range(*uid); it != end; ++it) {
        // The user's connections that signed in with another token stay open.
        if (it->second->user->record == change.path) Dismiss(*it->second, TokenEnded());
    }
}

void LiveHub::Send(Client& client, std::string events) {
    // Expiry is checked when something is about to be sent, so a quiet connection may outlast its
    // token. The client must have signed in, which holds for those with listeners and those in
    // m_ByUser.
    if (client.user->expiresAt <= Now()) return Dismiss(client, TokenEnded());
    client.socket->Send(std::move(events));
}

/// The socket takes nothing more after this, and the client is forgotten once it has closed.
void LiveHub::Dismiss(Client& client, const RequestError& reason) {
    client.socket->Send(ErrorEvent(reason));
    client.socket->Close();
}

// Null is an ordinary result: a task posted earlier may run after its client was forgotten.
LiveHub::Client* LiveHub::Find(const LiveSocketPtr& socket) {
    const auto client = m_Clients.find(socket.get());
    return client == m_Clients.end() ? nullptr : &client->second;
}

}  // namespace server
