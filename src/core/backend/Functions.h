#pragma once

#include "core/records/Json.h"
#include "platform/runtime/Component.h"

/// Calls the server's functions, directly or through the proxy, and shows the user the errors that they answer.
class Functions : public Component, public Singleton<Functions> {
public:
    enum class Code {
        FAULTED = 0,  // no usable answer; the user has been told nothing
        ERROR = 1,    // refused, with a tag under "error"; the user has been told
        SUCCESS = 2,
    };
    enum class ProxyMode { OFF = 0, FALLBACK = 1, ON = 2 };
    /// The answer is empty when the call faulted.
    using Completion = Callback<Code, const json::object& /*answer*/>;

    /// Answers once, and never inside the call. A caller that offers a retry after a fault passes the same
    /// `idempotencyKey` each time, so that a call whose answer was lost is not booked twice.
    static void Call(const QString& name, json::object arguments, Completion done, const QString& idempotencyKey = {});
    static QString NewIdempotencyKey();

private:
    struct Request {
        QString name;
        json::object arguments;
        QString idempotencyKey;
        Completion done;
    };

    struct CallResult {
        std::optional<json::object> response;  // nothing when the call faulted
        QString exceptionMessage;
    };

    /// After a fault it goes on to the proxy at `fallbackUrl`, if there is one.
    void CallDirect(const Request& request, const QString& fallbackUrl);
    void CallProxy(const Request& request, const QString& url);
    static void Finish(const Request& request, const CallResult& result);

    /// Direct calls in a row that faulted.
    int m_FunctionsFaultCount = 0;
};
