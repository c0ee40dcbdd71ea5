/*
 * Sends requests through one `QNetworkAccessManager` and hands the answer, or the reason for
 * failure, to the caller's `Completion`. `Send` records the reply in `m_InFlight` with two
 * deadlines, and `Update` aborts what is overdue, which leads to `Finish` through the reply's
 * signal. `Finish` takes the record out, then hands the answer on or, under `HoldAnswers`, keeps
 * it in `m_Held`. Callers see a status, a body and an error text, and need no Qt error codes.
 */
#include "platform/backend/Http.h"

#include <algorithm>

#include <QNetworkReply>

#include "platform/Settings.h"

namespace {

constexpr auto kTimedOut = "The request timed out";

/// Qt also counts a status of 400 or more as an error, though the answer is whole.
bool BrokeOff(QNetworkReply::NetworkError error) {
    // Errors below the proxy group come from the connection itself. A 404 is
    // `ContentNotFoundError`, which lies above it, so its status and body are kept.
    return (error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError) ||
           error == QNetworkReply::ProtocolFailure;
}

HttpResponse ResponseOf(QNetworkReply& reply) {
    if (reply.error() == QNetworkReply::OperationCanceledError) return {.error = kTimedOut};
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply can break off after its status line. The status is then left at 0, so that
    // `IsOutage` holds even if the server had said 200.
    if (status == 0 || BrokeOff(reply.error())) return {.error = reply.errorString()};

    HttpResponse response{.status = status, .body = reply.readAll()};
    if (!response.Succeeded()) {
        const auto reason = Field<QString>(response.Object().value_or(json::object()), "message");
        response.error = "HTTP " + QString::number(status) + (reason.isEmpty() ? "" : ": " + reason);
    }
    return response;
}

}  // namespace

HttpRequest HttpRequest::Json(QByteArray method, QString url, const json::value& body) {
    return {.method = std::move(method),
            .url = std::move(url),
            .body = QByteArray::fromStdString(JsonText(body)),
            .headers = {{"Content-Type", "application/json"}}};
}

std::optional<json::value> HttpResponse::Json() const {
    return ParseJson({body.constData(), size_t(body.size())});
}

std::optional<json::object> HttpResponse::Object() const {
    auto value = Json();
    if (!value || !value->is_object()) return std::nullopt;
    return std::move(value->get_object());
}

QString ServerUrl(const QString& path) {
    return Settings::Get().serverUrl + path;
}

QString UrlEncoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

Http::~Http() {
    for (QNetworkReply* reply : m_InFlight.keys()) {
        // `abort` emits `finished` at once, and without this the completions would run while the
        // client is being destroyed.
        reply->disconnect(this);
        reply->abort();
    }
}

void Http::Send(const HttpRequest& request, Completion done) {
    QNetworkRequest outgoing{QUrl(request.url)};
    for (const auto& [name, value] : request.headers.asKeyValueRange()) outgoing.setRawHeader(name, value);
    // A redirect takes the headers along, and a token must not reach another host.
    if (request.headers.contains("Authorization")) {
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    }

    QNetworkReply* reply = request.method == "GET"
                               ? m_Network.get(outgoing)
                               : m_Network.sendCustomRequest(outgoing, request.method, request.body);
    const double now = Time::Now();
    // Sent at 100 with a limit of 60, a request has `silence` 115 and `whole` 160. Each part that
    // arrives moves only `silence`. Without a limit, `whole` is infinite and `silence` alone
    // decides.
    const double whole = request.timeoutSeconds > 0 ? now + request.timeoutSeconds : qInf();
    m_InFlight.insert(reply, {++m_Sent, now + kTimeoutSeconds, whole});
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (const auto inFlight = m_InFlight.find(reply); inFlight != m_InFlight.end())
            inFlight->silence = Time::Now() + kTimeoutSeconds;
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, done] { Finish(reply, done); });
}

void Http::Update() {
    const auto isOverdue = [](const InFlight& request) {
        return Time::Now() >= std::min(request.silence, request.whole);
    };
    // On a copy: aborting finishes the reply at once.
    for (const auto inFlight = m_InFlight; const auto& [reply, request] : inFlight.asKeyValueRange()) {
        if (isOverdue(request)) reply->abort();
    }
    const auto due = std::ranges::stable_partition(m_Held, [&](const Held& held) { return !isOverdue(held.request); });
    // Taken out of `m_Held` before any completion runs, since a completion may call back into this
    // client and change the list.
    const std::vector<Held> overdue(std::make_move_iterator(due.begin()), std::make_move_iterator(due.end()));
    m_Held.erase(due.begin(), due.end());
    for (const Held& held : overdue) held.done({.error = kTimedOut});
}

void Http::HoldAnswers(bool hold) {
    m_IsHolding = hold;
    if (hold) return;
    std::vector<Held> held = std::exchange(m_Held, {});
    // Answers may have come in another order: if request 5 was answered before request 4, 4 is
    // still handed on first.
    std::ranges::sort(held, {}, [](const Held& each) { return each.request.order; });
    for (const Held& each : held) each.done(each.response);
}

void Http::Finish(QNetworkReply* reply, const Completion& done) {
    const auto request = m_InFlight.find(reply);
    if (request == m_InFlight.end()) return;
    const InFlight taken = *request;
    // Removed before `done` runs, so that a completion which asks `RequestsInFlight` does not
    // count its own request.
    m_InFlight.erase(request);
    reply->deleteLater();
    // A time-out is not held. The reply can still be read below, because `deleteLater` waits for
    // the event loop.
    if (m_IsHolding && reply->error() != QNetworkReply::OperationCanceledError) {
        m_Held.push_back({taken, ResponseOf(*reply), done});
        return;
    }
    done(ResponseOf(*reply));
}
