#pragma once

#include <deque>

#include <QHash>

#include "platform/backend/Backoff.h"
#include "platform/backend/DatabaseEvent.h"
#include "platform/backend/Http.h"

class ChildWatch;

/// Picks children by the value of their field `orderBy`. Without that, it is the whole node.
struct DatabaseQuery {
    QString orderBy;
    // Null where there is no such bound
    json::value startAt;
    json::value endAt;
    json::value equalTo;
    int limit = 0;
    bool fromLast = false;
};

/// The server's JSON tree, as the signed-in user sees it.
class DatabaseClient : public Component, public Singleton<DatabaseClient> {
public:
    DatabaseClient();

    void Read(const QString& path, const DatabaseQuery& query, Http::Completion done);
    /// Writes arrive in the order they were made. They wait out an outage, but not a sign-out.
    void Write(const QString& path, json::value value);

    // Each answers the id for `Unlisten`. A listener first hears what is there, never inside the call, and after a
    // break in the connection only what has become different.
    int ListenToValue(const QString& path, DatabaseHandler handler);
    int ListenToChildren(const QString& path, ChildEvent kind, DatabaseHandler handler);
    void Unlisten(int id);

private:
    struct PendingWrite {
        QString path;
        json::value value;
    };

    void SendFirstWrite();
    void OnWritten(const HttpResponse& response);
    Routine RetryWrite();
    void DropWrites();

    std::deque<PendingWrite> m_Writes;  // the first is under way
    Backoff m_WriteBackoff;
    RoutineHandle m_WriteRetry;
    int m_UserChanges = 0;

    int m_LastId = 0;
    QHash<int, int> m_ValueListeners;      // id to the connection's listener
    QHash<int, QString> m_ChildListeners;  // id to path
    QHash<QString, ChildWatch*> m_Watches;
};
