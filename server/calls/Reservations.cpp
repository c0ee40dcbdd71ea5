/*
 * Carries orders to outside services so that a crash or an unclear reply loses none. `Open`
 * records the order within the caller's transaction, `CarryOut` sends it on a pool thread outside
 * any transaction, and `Close` books the outcome and removes the record in a new one. While the
 * outcome is unknown the record stays, and `TakeOverdue` with `Resume` sends it again under the
 * same id. The set of ids in hand stops two attempts within a process; the record itself settles
 * the race between processes.
 */
#include "server/calls/Reservations.h"

#include "server/Backend.h"
#include "server/base/Log.h"
#include "server/calls/Invocation.h"
#include "server/calls/RememberedAnswer.h"

namespace server {
namespace {

const Path kReservations = "System/Reservations";
constexpr int kResumeAfterSeconds = 30;
constexpr int kResumedAtOnce = 100;
/// Longer than any outside service takes to answer the process that sent an order first.
constexpr std::chrono::hours kSettledKept(1);

/// The caller's answer, for the process that sent the order first when another booked it.
Path SettledAnswerOf(const Reservation& reservation) {
    return Path("Private/SettledAnswers") / reservation.caller.uid / reservation.id;
}

}  // namespace

// Needs `handedOver` to be set. The record is written in the function's own transaction, so it
// commits together with what the function reserved, or not at all.
Reservation Reservations::Open(const Call& call, const QString& idempotencyKey) {
    const OutsideStep& step = FindFunction(m_Backend, call.function).outside;
    if (!step.send || !step.settle) throw std::logic_error("The function hands over, but has no outside step");

    // The first attempt gets 30 seconds before `TakeOverdue` can find the record.
    Reservation reservation{.id = call.tx.NewId(),
                            .function = call.function,
                            .caller = call.caller,
                            .args = call.args.Values(),
                            .idempotencyKey = idempotencyKey,
                            .order = *call.handedOver,
                            .resumeAt = call.tx.Now() + kResumeAfterSeconds};
    call.tx.Set(kReservations / reservation.id, reservation);
    return reservation;
}

void Reservations::CarryOut(Reservation reservation, Respond respond) {
    // An id that is already in the set is being sent by this process. The second attempt gets a
    // 503, and the first goes on undisturbed.
    if (const std::lock_guard lock(m_Mutex); !m_InHand.insert(reservation.id).second) {
        return respond(ErrorResponse(Unavailable("The outside service has not answered yet")));
    }
    m_Threads.Post([this, reservation = std::move(reservation), respond = std::move(respond)] {
        Response response;
        try {
            const Outcome outcome = Send(reservation);
            response =
                JsonTextResponse(m_Backend.Write([&](Transaction& tx) { return Close(tx, reservation, outcome); }));
        } catch (...) {
            // Covers a failed booking as well as a failed send. The service may then have acted
            // already, and a later attempt repeats the order, which is why its id must stay the
            // same.
            response = ErrorResponse(Unavailable("The outcome is not known yet; the server will finish the call"));
            response.failure =
                "Reservation " + reservation.id.toStdString() + " stays open: " + Describe(std::current_exception());
        }
        {
            // Needed after success and failure alike: an id left in the set would have every later
            // attempt in this process turned away.
            const std::lock_guard lock(m_Mutex);
            m_InHand.erase(reservation.id);
        }
        respond(std::move(response));
    });
}

Reservations::Outcome Reservations::Send(const Reservation& reservation) {
    const OutsideStep& step = FindFunction(m_Backend, reservation.function).outside;
    try {
        return step.send({m_Backend, reservation.id, reservation.order, m_Threads.StopToken()});
    } catch (const Refusal& refusal) {
        // A refusal is a known outcome, to be booked like a success. Other exceptions pass through
        // to `CarryOut` and leave the record open.
        return refusal;
    }
}

std::string Reservations::Close(Transaction& tx, const Reservation& reservation, const Outcome& outcome) {
    if (!tx.Exists(kReservations / reservation.id)) {
        // Another process took it for abandoned, and booked what the service answered it.
        if (const auto answer = tx.Find<QString>(SettledAnswerOf(reservation))) return answer->toStdString();
        throw std::runtime_error("another attempt was quicker");
    }
    // Whoever removes the record books the outcome. Doing both in one transaction keeps an order
    // that was sent twice from being settled or released twice.
    tx.Remove(kReservations / reservation.id);

    const OutsideStep& step = FindFunction(m_Backend, reservation.function).outside;
    const Arguments args(reservation.args);
    Call call{m_Backend, tx, reservation.function, reservation.caller, args, EditionOf(args)};
    std::string answer;
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        if (step.release) step.release(call, reservation.order);
        answer = RefusalText(*refusal);
    } else {
        answer = JsonText(step.settle(call, reservation.order, std::get<json::object>(outcome)));
    }
    // A user who was removed meanwhile has had their answers forgotten, and gets none kept for them again. The order
    // that goes now may hold their trade link.
    if (tx.HasUser(reservation.caller.uid)) {
        // The stored key, function and arguments give the same digests as the original call, so
        // this answer replaces the pending one. With an empty key nothing is stored.
        RememberedAnswer(reservation.idempotencyKey, reservation.function, args)
            .Store(tx, reservation.caller.uid, answer);
        tx.Set(SettledAnswerOf(reservation), ToQString(answer), kSettledKept);
    } else {
        tx.ForgetRemoved();
    }
    return answer;
}

// Takes at most 100 records, the longest overdue first; the rest stay due for a later pass.
OrderedMap<Reservation> Reservations::TakeOverdue(Transaction& tx) {
    auto found =
        tx.Children<Reservation>(kReservations, {.orderBy = "resumeAt", .endAt = tx.Now(), .first = kResumedAtOnce});
    // Moving the time on claims the record for this process: one taken at 1000 is next due at
    // 1030. If the attempt comes to nothing, it turns up again by itself.
    for (const auto& [id, reservation] : found) tx.Set(kReservations / id / "resumeAt", tx.Now() + kResumeAfterSeconds);
    return found;
}

void Reservations::Resume(const OrderedMap<Reservation>& overdue) {
    for (const auto& [id, reservation] : overdue) {
        // No client waits here, so a failure is only logged. A caller who repeats the call with
        // its Idempotency-Key finds the answer that `Close` stored.
        CarryOut(reservation, [function = reservation.function](const Response& response) {
            if (!response.failure.empty()) Log("Resuming " + function.toStdString() + ": " + response.failure);
        });
    }
}

}  // namespace server
