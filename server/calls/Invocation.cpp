#include "server/calls/Invocation.h"

#include <algorithm>

#include "server/Backend.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Tokens.h"
#include "server/calls/RememberedAnswer.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto kRetryPause = 100ms;
constexpr auto kWaitForFirstCall = 10s;

/// A token that is no good is refused before the call waits for a writer. The call's transactions check it again,
/// since a sign-out may end it meanwhile (see Run::Attempt).
QString SignedInUser(Backend& backend, std::string_view idToken) {
    return backend.Read([&](TreeReader& tree) { return Authenticate(tree, idToken, backend.Now()).uid; });
}

/// One call, from its arrival to its answer. It may take several transactions, when it has to wait.
class Run : public std::enable_shared_from_this<Run> {
public:
    Run(Backend& backend, Invocation invocation, Respond respond)
        : m_Backend(backend),
          m_Invocation(std::move(invocation)),
          m_Function(FindFunction(backend, m_Invocation.name)),
          m_Uid(SignedInUser(backend, m_Invocation.idToken)),
          m_Edition(EditionOf(m_Invocation.args)),
          m_Remembered(m_Invocation.idempotencyKey, m_Function.name, m_Invocation.args),
          m_Respond(std::move(respond)) {}

    void Submit() {
        m_Backend.committer.Submit([this](Transaction& tx) { m_Outcome = Attempt(tx); },
                                   [self = shared_from_this()](std::exception_ptr error) { self->Conclude(error); },
                                   m_Uid.toStdString());
    }

private:
    struct TryAgain {};
    using Outcome = std::variant<TryAgain, std::string, Reservation>;

    Outcome Attempt(Transaction& tx) {
        // Reading the token's record makes this transaction about the user, as a sign-out is: so the two clash, and a
        // call that waits, such as for an ad's confirmation, ends with the token rather than act after its sign-out.
        // With what every call reads next, it costs no round trip of its own.
        if (const auto record = TokenRecordPath(m_Invocation.idToken)) {
            tx.Prefetch({*record, UserPath(m_Uid) / "banned", UserPath(m_Uid) / "data"});
        }
        Authenticate(tx, m_Invocation.idToken, tx.Now());
        if (const auto first = m_Remembered.Find(tx, m_Uid)) {
            if (!first->answer.empty()) return first->answer;
            if (MayWait(kWaitForFirstCall)) return TryAgain();
            throw Unavailable("The first call with this Idempotency-Key is not finished yet");
        }

        Outcome outcome = RunFunction(tx);
        if (std::holds_alternative<Reservation>(outcome)) m_Remembered.StorePending(tx, m_Uid);
        if (const auto* answer = std::get_if<std::string>(&outcome); answer && !m_Function.readsOnly) {
            m_Remembered.Store(tx, m_Uid, *answer);
        }
        return outcome;
    }

    Outcome RunFunction(Transaction& tx) {
        try {
            if (IsBanned(tx, m_Uid)) Refuse("ACCOUNT_BANNED");
            const Caller caller{m_Uid, tx.User(m_Uid).identities, m_Invocation.ip, m_Invocation.country};
            Call call{m_Backend, tx, m_Function.name, caller, m_Invocation.args, m_Edition};
            const json::object answer = m_Function.run(call);
            if (call.handedOver) return m_Backend.reservations.Open(call, m_Invocation.idempotencyKey);
            return JsonText(answer);
        } catch (const Refusal& refusal) {
            tx.RollBack();
            const auto* notYet = dynamic_cast<const NotYet*>(&refusal);
            if (notYet && MayWait(notYet->limit)) return TryAgain();
            return RefusalText(refusal);
        }
    }

    bool MayWait(std::chrono::milliseconds limit) const {
        return std::chrono::steady_clock::now() - m_Arrival < std::min(limit, m_Backend.settings.longestWait);
    }

    void Conclude(const std::exception_ptr& error) {
        if (error) {
            m_Respond(ErrorResponse(error));
        } else if (auto* answer = std::get_if<std::string>(&m_Outcome)) {
            m_Respond(JsonTextResponse(std::move(*answer)));
        } else if (auto* reservation = std::get_if<Reservation>(&m_Outcome)) {
            m_Backend.reservations.CarryOut(std::move(*reservation), std::move(m_Respond));
        } else {
            m_Backend.workers.PostAfter(kRetryPause, [self = shared_from_this()] { self->Submit(); });
        }
    }

    Backend& m_Backend;
    const Invocation m_Invocation;
    const Function& m_Function;
    const QString m_Uid;
    const AppVariant m_Edition;
    const RememberedAnswer m_Remembered;
    Respond m_Respond;
    const std::chrono::steady_clock::time_point m_Arrival = std::chrono::steady_clock::now();
    Outcome m_Outcome;
};

}  // namespace

void Invoke(Backend& backend, Invocation invocation, Respond respond) {
    std::make_shared<Run>(backend, std::move(invocation), std::move(respond))->Submit();
}

const Function& FindFunction(const Backend& backend, const QString& name) {
    const auto function = std::ranges::find(backend.functions, name, &Function::name);
    if (function == backend.functions.end()) throw NotFound("There is no such function");
    return *function;
}

AppVariant EditionOf(const Arguments& args) {
    const auto packageId = args.Find<QString>("packageId");
    return packageId ? EditionOfPackage(*packageId) : AppVariant::CSGO;
}

std::string RefusalText(const Refusal& refusal) {
    return JsonText(json::object{{"error", refusal.what()}});
}

const json::object& Call::Config() const {
    return backend.content.Of(edition).serverConfig;
}

const json::object& Call::Rules() const {
    return backend.content.Of(edition).rules;
}

}  // namespace server
