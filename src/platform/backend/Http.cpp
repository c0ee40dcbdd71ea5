#include "platform/backend/Http.h"

#include <QNetworkReply>

#include "platform/Settings.h"

namespace {

/// Qt also counts a status of 400 or more as an error, though the answer is whole.
bool BrokeOff(QNetworkReply::NetworkError error) {
    return (error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError) ||
           error == QNetworkReply::ProtocolFailure;
}

HttpResponse ResponseOf(QNetworkReply& reply) {
    if (reply.error() == QNetworkReply::OperationCanceledError) return {.error = "The request timed out"};
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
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
    for (QNetworkReply* reply : m_Deadlines.keys()) {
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
    const double whole = request.timeoutSeconds > 0 ? now + request.timeoutSeconds : qInf();
    m_Deadlines.insert(reply, {now + kTimeoutSeconds, whole});
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (const auto deadlines = m_Deadlines.find(reply); deadlines != m_Deadlines.end())
            deadlines->silence = Time::Now() + kTimeoutSeconds;
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, done] { Finish(reply, done); });
}

void Http::Update() {
    // On a copy: aborting finishes the reply at once.
    for (const auto deadlines = m_Deadlines; const auto& [reply, deadline] : deadlines.asKeyValueRange()) {
        if (Time::Now() >= std::min(deadline.silence, deadline.whole)) reply->abort();
    }
}

void Http::Finish(QNetworkReply* reply, const Completion& done) {
    if (!m_Deadlines.remove(reply)) return;
    reply->deleteLater();
    done(ResponseOf(*reply));
}
