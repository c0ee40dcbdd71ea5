#pragma once

// What a server function is given, and how it is registered. See docs/server.md for a worked example.

#include <chrono>
#include <functional>
#include <stop_token>

#include "server/base/Arguments.h"
#include "server/money/Transaction.h"

namespace server {

struct Backend;

struct Caller {
    QString uid;
    QStringList providers;  // the linked sign-in providers, by the server's own books
    QString ip;
    QString country;

    bool IsGuest() const { return providers.isEmpty(); }
};
BOOST_DESCRIBE_STRUCT(Caller, (), (uid, providers, ip, country))

/// One run of a function, inside its transaction.
struct Call {
    const Backend& backend;  // for the settings and the content
    Transaction& tx;
    const QString& function;
    const Caller& caller;
    const Arguments& args;
    AppVariant edition;

    UserNode::Data& User() const { return tx.User(caller.uid); }
    /// The ledger gives the function's name as the reason.
    void Credit(int64_t coins) const { tx.Credit(caller.uid, coins, function); }
    void Debit(int64_t coins) const { tx.Debit(caller.uid, coins, function); }

    /// The edition's server config, and its values that only the server sees.
    const json::object& Config() const;
    const json::object& Rules() const;

    /// Write `return call.HandOver(order);` once the prize is reserved. The transaction commits, the function's
    /// OutsideStep gets the order, and the caller is answered when that has settled.
    [[nodiscard]] json::object HandOver(json::object order) {
        handedOver = std::move(order);
        return {};
    }
    std::optional<json::object> handedOver;
};

/// Thrown by WaitOrRefuse.
struct NotYet : Refusal {
    NotYet(std::chrono::milliseconds limit, const std::string& tag) : Refusal(tag), limit(limit) {}

    std::chrono::milliseconds limit;
};

/// Undoes the transaction and runs the function again shortly; others write meanwhile. Once `limit` has passed since
/// the call arrived, it refuses with `tag` instead.
[[noreturn]] inline void WaitOrRefuse(std::chrono::milliseconds limit, const std::string& tag) {
    throw NotYet(limit, tag);
}

/// An order on its way to an outside service.
struct OutsideCall {
    Backend& backend;
    const QString& id;  // the same at every attempt: the service must act on an id only once
    const json::object& order;
    std::stop_token stop;  // set when the server is stopping; throw then
};

/// The part of a function that talks to an outside service.
struct OutsideStep {
    /// Runs outside any transaction and may block. It answers what the service said, or refuses when the service has
    /// surely done nothing. Any other exception means "unknown": the reservation stays and is sent again later.
    std::function<json::object(const OutsideCall&)> send;
    /// Books the outcome, once, in a new transaction, and gives the caller's answer. It must not refuse.
    std::function<json::object(Call&, const json::object& order, const json::object& outcome)> settle;
    /// After a refusal, which is the caller's answer: undoes the reservation, once. Optional.
    std::function<void(Call&, const json::object& order)> release;
};

struct Function {
    QString name;
    std::function<json::object(Call&)> run;
    OutsideStep outside;
    /// Its answers are not stored under an Idempotency-Key, since running it again does no harm.
    bool readsOnly = false;
};

}  // namespace server
