#pragma once

#include <QHash>

#include "platform/backend/Http.h"

/// The server's remote config. What was last fetched is kept across starts, and serves until new values are activated.
class RemoteConfigClient : public Component, public Singleton<RemoteConfigClient> {
public:
    /// The error is empty on success.
    using Completion = Callback<const QString& /*error*/>;

    explicit RemoteConfigClient(const QString& packageId);

    /// Asks the server unless the last fetch is younger than `cacheSeconds`. Never answers inside the call.
    void Fetch(int cacheSeconds, Completion done);
    void Activate();

    /// A text as it is, any other value as JSON. Null when the key is absent.
    const QString* Find(const QString& key) const;

private:
    Routine SucceedSoon(Completion done);
    void OnAnswer(const HttpResponse& response, const Completion& done);

    QString m_Url;
    json::object m_Fetched;
    qint64 m_FetchedAt = 0;
    QHash<QString, QString> m_Active;
};
