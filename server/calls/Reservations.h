#pragma once

#include <mutex>
#include <set>
#include <variant>

#include "server/base/TaskPool.h"
#include "server/calls/Function.h"
#include "server/http/Message.h"

namespace server {

/// A call that has reserved something and now depends on an outside service. It is stored with all that is needed to
/// finish the call after a crash.
struct Reservation {
    QString id;
    QString function;
    Caller caller;
    json::object args;
    QString idempotencyKey;
    json::object order;
    int resumeAt = 0;  // when it is taken for abandoned, and sent again
};
BOOST_DESCRIBE_STRUCT(Reservation, (), (id, function, caller, args, idempotencyKey, order, resumeAt))

/// Reserve, call, then settle or release.
class Reservations {
public:
    explicit Reservations(Backend& backend) : m_Backend(backend) {}

    /// Stores the order that the call handed over, in the call's transaction.
    Reservation Open(const Call& call, const QString& idempotencyKey);
    /// Sends the order on a thread of its own, then settles or releases. It returns at once.
    void CarryOut(Reservation reservation, Respond respond);
    /// Finds those that have been open for too long, and moves on the time when they are taken for abandoned, so that
    /// other processes leave them to this one.
    static OrderedMap<Reservation> TakeOverdue(Transaction& tx);
    /// Carries out again what TakeOverdue found.
    void Resume(const OrderedMap<Reservation>& overdue);

    void Stop() { m_Threads.Stop(); }

private:
    using Outcome = std::variant<json::object, Refusal>;

    Outcome Send(const Reservation& reservation);
    std::string Close(Transaction& tx, const Reservation& reservation, const Outcome& outcome);

    Backend& m_Backend;
    std::mutex m_Mutex;
    std::set<QString> m_InHand;
    TaskPool m_Threads{16, "outside"};  // apart from the workers, so that a stalled service holds up nothing else
};

}  // namespace server
