#pragma once

#include <mutex>
#include <random>
#include <set>

#include "server/content/Content.h"
#include "tests/server/support/TestClient.h"

namespace server {

/// What all the players of a run share.
struct Table {
    Secrets secrets;
    const Content& content;

    std::atomic<uint16_t> port = 0;        // 0 while the server is down
    std::atomic<uint16_t> secondPort = 0;  // of a second process on the same store, when there is one
    std::atomic<int> calls = 0;
    std::atomic<int> deliveries = 0;  // payouts that were answered as done
    /// When a call that is still not answered is given up, as a run that has a time limit of its own sets it.
    std::atomic<std::chrono::steady_clock::time_point> giveUpAt = std::chrono::steady_clock::time_point::max();

    /// An answer that ended a prize: "trade offer", "sale", "code" or "game pass", and when it was asked for.
    struct End {
        std::string how;
        int64_t askedAt = 0;  // Unix seconds, rounded down
    };

    std::mutex mutex;
    std::map<QString, QString> owners;         // of every prize and gift-card code seen
    std::set<std::string> granted;             // the functions and senders that said yes at least once
    std::map<QString, std::vector<End>> ends;  // by "{uid}/{payoutId}"

    void Ended(const std::string& uid, const QString& payoutId, End end);
    /// A line for each prize that ended more than once.
    std::vector<std::string> EndedTwice();
};

/// A user on a bad line to a server that keeps dying. Whatever they send is repeated until it is answered, and now and
/// then sent twice, or its answer thrown away. They keep books of their own on what the answers should add up to.
class Player {
public:
    Player(Table& table, AppVariant edition, uint64_t seed);
    /// Another hand of the same user, in the same session, with books of its own that start at nothing.
    Player(const Player& user, uint64_t seed);

    /// Nothing when it was refused.
    std::optional<json::object> Call(const std::string& function, json::object arguments = {});
    /// Adds `id` and `uid` to the body. False when it was turned down.
    bool Postback(const std::string& sender, json::object body);
    /// The same, unchecked.
    Reply Deliver(const std::string& sender, json::object body);
    /// In this user's name, or in the operator's. The operator's throws unless it is a 200.
    Reply Send(const std::string& method, const std::string& target, const json::value& body = {});
    Reply AsOperator(const std::string& method, const std::string& path, const json::value& body = {});
    Reply TryAsOperator(const std::string& method, const std::string& path, const json::value& body = {});
    json::value Read(const std::string& path) { return Send("GET", "/v1/db/" + path).Ok().Json(); }

    /// Becomes a new user, with nothing.
    void SignUp();
    /// Signs in with the sandbox's identity of that subject, and is the account that answers. Its books start anew
    /// unless it is the same account.
    void SignIn(const std::string& subject);
    /// The answer to a sign-in with that subject, which this player does not take up.
    Reply TrySignIn(const std::string& subject);
    const std::string& IdToken() const { return m_IdToken; }
    /// Reads `data`, and throws unless it agrees with `books`.
    void Check();

    int Below(size_t count) { return int(m_Choices() % count); }
    std::string NewName() { return 'n' + std::to_string(m_Choices()); }
    /// One of the map's entries that fit; nothing without one.
    template <class T, class Fits = bool (*)(const T&)>
    std::optional<std::pair<QString, T>> AnyOf(
        const OrderedMap<T>& entries, Fits fits = [](const T&) { return true; }) {
        std::vector<std::pair<QString, T>> fitting;
        for (const auto& entry : entries) {
            if (fits(entry.second)) fitting.push_back(entry);
        }
        return fitting.empty() ? std::nullopt : std::optional(fitting[Below(fitting.size())]);
    }
    auto AnyChildOf(const std::string& path) { return AnyOf(FromJson<OrderedMap<json::value>>(Read(path))); }
    const json::object& Config() const { return table.content.Of(edition).serverConfig; }

    Table& table;
    const AppVariant edition;
    std::string uid;
    UserNode::Data data;

    std::string subject;  // of the identity that it signed in with
    std::string refreshToken;

    struct Books {
        int coins = 0;
        int tasks = 0;
        int prizes = 0;  // but for those of raffles, which come unasked

        Books& operator+=(const Books& more) {
            coins += more.coins;
            tasks += more.tasks;
            prizes += more.prizes;
            return *this;
        }
    } books;

private:
    Reply Insist(const std::string& method, const std::string& target, const std::string& body, const Headers& headers);
    Reply SendPerhapsTwice(const std::string& target, const std::string& body, const Headers& headers);

    // Two sources, so that a seed gives the same choices however often the line fails.
    std::mt19937_64 m_Choices;
    std::mt19937_64 m_Mishaps;
    std::string m_IdToken;
};

/// Does one thing that a user or a sender would, and enters in the player's books what it was told.
using Move = void (*)(Player&);

// Between them they use every function and every sender. A move that is listed twice is made twice as often.
std::vector<Move> EarningMoves();
std::vector<Move> SpendingMoves();

/// The guest accepts the inviter's invite.
void Befriend(Player& inviter, Player& guest);
/// A task's reward that waits for its claim, by its id.
QString PostTask(Player& player, int coins);
/// Pays by the real road, a task and its claim.
void Earn(Player& player, int coins);
/// The ways that a chosen skin ends. True when the answer says it did.
bool PayOutSkin(Player& player, const QString& payoutId);
bool SellSkin(Player& player, const std::pair<QString, Item>& skin);

}  // namespace server
