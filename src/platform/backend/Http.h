#pragma once

#include <optional>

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
    int RequestsInFlight() const { return int(m_Deadlines.size()); }

protected:
    void Update() override;

private:
    struct Deadlines {
        double silence;  // moves on with each part of the answer
        double whole;
    };

    void Finish(QNetworkReply* reply, const Completion& done);

    QNetworkAccessManager m_Network;
    QHash<QNetworkReply*, Deadlines> m_Deadlines;
};
