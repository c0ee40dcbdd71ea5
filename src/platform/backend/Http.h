#pragma once

#include <optional>
#include <vector>

#include <QHash>
#include <QMap>
#include <QNetworkAccessManager>

#include "platform/json/Json.h"
#include "platform/runtime/Component.h"

struct HttpRequest {
    QByteArray method = "GET";
    QString url;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
    /// When above 0, the whole request fails once it has taken this many seconds, however steadily its answer arrives.
    int timeoutSeconds = 0;

    static HttpRequest Json(QByteArray method, QString url, const json::value& body);
};

struct HttpResponse {
    int status = 0;  // 0 when no whole answer came
    QByteArray body;
    QString error;  // why the request failed

    bool Succeeded() const { return status > 0 && status < 400; }
    /// The server could not be reached or broke down: the same request may work later.
    bool IsOutage() const { return status == 0 || status >= 500; }
    std::optional<json::value> Json() const;
    /// Nothing unless the body is a JSON object.
    std::optional<json::object> Object() const;
};

/// The address of a path such as "/v1/live" on our server.
QString ServerUrl(const QString& path);
/// The text as one segment of a path, or one value of a query.
QString UrlEncoded(const QString& text);

/// The one HTTP client.
class Http : public Component, public Singleton<Http> {
public:
    using Completion = Callback<const HttpResponse&>;

    /// A request fails once nothing has arrived for this long.
    static constexpr int kTimeoutSeconds = 15;

    ~Http() override;

    /// Always answers later, never inside the call.
    void Send(const HttpRequest& request, Completion done);
    /// Requests whose answers have not come in whole. A held answer has come in.
    int RequestsInFlight() const { return int(m_InFlight.size()); }

    /// For a test that makes answers lag while the server goes on. Held, each answer is taken in as it comes, so that
    /// the server has done its part before the test goes on, but it is handed on only once answers are let go, in the
    /// order of the requests; or as a time-out, should it be held past its request's deadline.
    void HoldAnswers(bool hold);

protected:
    void Update() override;

private:
    struct InFlight {
        qint64 order;
        double silence;  // moves on with each part of the answer
        double whole;
    };
    struct Held {
        InFlight request;
        HttpResponse response;
        Completion done;
    };

    void Finish(QNetworkReply* reply, const Completion& done);

    QNetworkAccessManager m_Network;
    QHash<QNetworkReply*, InFlight> m_InFlight;
    qint64 m_Sent = 0;
    bool m_IsHolding = false;
    std::vector<Held> m_Held;
};
