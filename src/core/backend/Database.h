#pragma once

#include <QHash>
#include <QStringList>

#include "platform/backend/DatabaseEvent.h"
#include "platform/runtime/Component.h"

struct DatabaseQuery;

/// Reads, watches and writes the server's JSON tree. Every path is first put into the edition's form.
class Database : public Component, public Singleton<Database> {
public:
    using ChildSubscriptionType = ChildEvent;
    /// The value is null when the node does not exist or the read failed.
    using Completion = Callback<bool /*success*/, const json::value&>;
    using ChildHandler = Callback<ChildSubscriptionType, const DatabaseEvent&>;

    /// Replaces the node. Nobody hears how it went.
    static void SaveData(const QString& path, json::value value);

    // A cached answer younger than `maximumCacheTime` seconds is given inside the call.
    // `salt` gives the same read a cache entry of its own.

    static void GetOnce(const QString& path, Completion done, qint64 maximumCacheTime = 0, const QString& salt = {});
    /// The first or last children whose `orderByChild` lies in the range, bounds included.
    static void GetOnce(const QString& path, const QString& orderByChild, int startAt, int endAt, int maxItems,
                        bool limitToLast, Completion done, qint64 maximumCacheTime = 0, const QString& salt = {});
    /// The last children whose `orderByChild` lies in the range of texts.
    static void GetOnce(const QString& path, const QString& orderByChild, const QString& startAt, const QString& endAt,
                        int maxItems, Completion done, qint64 maximumCacheTime = 0, const QString& salt = {});
    /// The first children whose `orderByChild` equals the text.
    static void GetOnce(const QString& path, const QString& orderByChild, const QString& equalTo, int maxItems,
                        Completion done, qint64 maximumCacheTime = 0, const QString& salt = {});

    // A subscription belongs to its handler's owner, and ends with it at the latest. Subscribing again is cheap: it
    // keeps the first handler, and calls off an unsubscription whose delay is still running.

    static void SubscribeNodeValue(const QString& path, const DatabaseHandler& handler);
    static void UnsubscribeNodeValue(const QObject* owner, const QString& path, float delay = 0);
    static void SubscribeNodeChild(ChildSubscriptionType type, const QString& path, const ChildHandler& handler);
    static void UnsubscribeNodeChild(ChildSubscriptionType type, const QObject* owner, const QString& path,
                                     float delay = 0);
    static void UnsubscribeAll();

    // For the debug panel
    static float GetDownloadedKbytes() { return Get().m_DownloadedKbytes; }
    static const QStringList& GetSubscribedPaths() { return Get().m_PreviewOfSubscribedPaths; }
    static const QStringList& GetFetchedPaths() { return Get().m_PreviewOfFetchedPaths; }

private:
    /// `terms` tell the query apart in the cache and in the debug panel.
    void Read(const QString& path, const DatabaseQuery& query, const QStringList& terms, const QString& salt,
              qint64 maximumCacheTime, Completion done);
    void CountDownload(qsizetype characters);

    // DatabaseSubscriptions.cpp
    DatabaseHandler Counted(DatabaseHandler handler);
    QString SubscriptionKey(const QObject* owner, const QString& path, const QString& kind);
    bool KeepIfLive(const QString& key);
    void Remember(const QString& key, const QString& path, int listener);
    void Unsubscribe(const QObject* owner, const QString& path, const QString& kind, float delay);
    void Drop(const QString& key);
    void DropAllOf(const QObject* owner);

    QHash<QString, int> m_Subscriptions;  // key to the client's listener
    QHash<const QObject*, int> m_OwnerIds;
    int m_LastOwnerId = 0;
    float m_DownloadedKbytes = 0;
    QStringList m_PreviewOfSubscribedPaths;
    QStringList m_PreviewOfFetchedPaths;
};
