#pragma once

#include <optional>

#include <QMap>
#include <QNetworkAccessManager>

#include "platform/json/Json.h"
#include "platform/runtime/Component.h"

struct HttpRequest {
    QByteArray method = "GET";
    QString url;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;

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

/// The one HTTP client.
class Http : public Component, public Singleton<Http> {
public:
    using Completion = Callback<const HttpResponse&>;

    static constexpr int kTimeoutSeconds = 15;

    Http();
    ~Http() override;

    /// Always answers later, never inside the call.
    void Send(const HttpRequest& request, Completion done);
    int RequestsInFlight() const { return m_InFlight; }

private:
    QNetworkAccessManager m_Network;
    int m_InFlight = 0;
};
