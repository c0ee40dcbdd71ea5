#pragma once

#include <unordered_map>

#include "server/accounts/Tokens.h"
#include "server/live/Watches.h"
#include "server/money/Committer.h"

namespace server {

/// The live connections: their sign-in, their messages, and what they hear of each commit. All of its state belongs
/// to one thread of its own, so commits stay in order and the writer never waits for a listener.
class LiveHub final : public LiveService {
public:
    LiveHub(const Settings& settings, Store& store, TaskPool& workers);
    ~LiveHub() override { Stop(); }

    void Opened(LiveSocketPtr socket) override;
    void Received(LiveSocketPtr socket, std::string message) override;
    void Closed(LiveSocketPtr socket) override;

    /// A commit once it is durable, in the order of their revisions.
    void Publish(Commit commit);
    /// Counts the commits up to `revision` as published: those that were there at the start.
    void PublishedUpTo(int64_t revision);
    /// For when the commits up to `revision` were missed: the clients connect again, and hear what is there now.
    void DisconnectAll(int64_t revision);
    void Stop() { m_Thread.Stop(); }

private:
    struct Client {
        LiveSocketPtr socket;
        std::optional<SignedIn> user;
        std::map<int64_t, Path> listeners;
    };

    void Handle(Client& client, const std::string& text);
    void CheckToken(LiveSocketPtr socket, std::string idToken);
    void SignIn(Client& client, const SignedIn& user);
    void Listen(Client& client, int64_t id, const Arguments& message);
    void Unlisten(Client& client, int64_t id);
    void Forget(LiveSocket* socket);

    void EndTokenOf(const Change& change, int64_t revision);
    void Send(Client& client, std::string events);
    void Dismiss(Client& client, const RequestError& reason);
    Client* Find(const LiveSocketPtr& socket);
    int64_t Now() const { return std::chrono::system_clock::to_time_t(m_Settings.clock()); }

    const Settings& m_Settings;
    Store& m_Store;
    TaskPool& m_Workers;
    TaskPool m_Thread{1, "live"};
    Watches m_Watches;
    std::unordered_map<LiveSocket*, Client> m_Clients;
    std::multimap<QString, Client*> m_ByUser;
    int64_t m_LastTokenEnd = 0;  // a revision
};

}  // namespace server
