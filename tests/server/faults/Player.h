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

    std::mutex mutex;
    std::map<QString, QString> owners;  // of every prize and gift-card code seen
    std::set<std::string> granted;      // the functions and senders that said yes at least once
};

/// A user on a bad line to a server that keeps dying. Whatever they send is repeated until it is answered, and now and
/// then sent twice, or its answer thrown away. They keep books of their own on what the answers should add up to.
class Player {
public:
    Player(Table& table, AppVariant edition, uint64_t seed);

    /// Nothing when it was refused.
    std::optional<json::object> Call(const std::string& function, json::object arguments = {});
    /// Adds `id` and `uid` to the body. False when it was turned down.
    bool Postback(const std::string& sender, json::object body);
    /// In this user's name, or in the operator's.
    Reply Send(const std::string& method, const std::string& target, const json::value& body = {});
    Reply AsOperator(const std::string& method, const std::string& path, const json::value& body = {});
    json::value Read(const std::string& path) { return Send("GET", "/v1/db/" + path).Ok().Json(); }

    /// Becomes a new user, with nothing.
    void SignUp();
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

    struct Books {
        int coins = 0;
        int tasks = 0;
        int prizes = 0;  // but for those of raffles, which come unasked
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

}  // namespace server
