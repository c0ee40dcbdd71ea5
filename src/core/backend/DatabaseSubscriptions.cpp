/*
 * Keeps one client listener for each combination of owner, processed path and kind of event.
 * Subscribing builds that key, calls off a pending unsubscription under it and starts a listener
 * only if none is live. Unsubscribing schedules Drop under the same key, so a new subscription in
 * the meantime can cancel it. Owners are numbered on first use, and the end of an owner drops
 * whatever it still has.
 */
#include "core/backend/Database.h"
#include "core/util/DelayedTasks.h"
#include "core/util/Scenes.h"
#include "platform/backend/DatabaseClient.h"

// A subscription's key is also the id of its delayed unsubscription.

namespace {

QString ChildKind(ChildEvent type) {
    return "child_" + ChildEventName(type);
}

}  // namespace

void Database::SubscribeNodeValue(const QString& path, const DatabaseHandler& handler) {
    if (!handler) return;
    Database& self = Get();
    const QString node = Utils::ProcessDatabaseNodePath(path);
    const QString key = self.SubscriptionKey(handler.Owner(), node, "value");
    if (self.KeepIfLive(key)) return;
    self.Remember(key, node, DatabaseClient::Get().ListenToValue(node, self.Counted(handler)));
}

void Database::SubscribeNodeChild(ChildSubscriptionType type, const QString& path, const ChildHandler& handler) {
    if (!handler) return;
    Database& self = Get();
    const QString node = Utils::ProcessDatabaseNodePath(path);
    const QString key = self.SubscriptionKey(handler.Owner(), node, ChildKind(type));
    if (self.KeepIfLive(key)) return;
    // Binding the type in front gives the child handler the shape of a value handler, so that
    // Counted can wrap both. The owner stays the same.
    const DatabaseHandler typed{handler.Owner(), std::bind_front(handler, type)};
    self.Remember(key, node, DatabaseClient::Get().ListenToChildren(node, type, self.Counted(typed)));
}

void Database::UnsubscribeNodeValue(const QObject* owner, const QString& path, float delay) {
    Get().Unsubscribe(owner, path, "value", delay);
}

void Database::UnsubscribeNodeChild(ChildSubscriptionType type, const QObject* owner, const QString& path,
                                    float delay) {
    Get().Unsubscribe(owner, path, ChildKind(type), delay);
}

void Database::UnsubscribeAll() {
    // keys() returns a list of its own, so Drop may remove entries from the hash while the loop
    // runs.
    for (const QString& key : Get().m_Subscriptions.keys()) Get().Drop(key);
}

DatabaseHandler Database::Counted(DatabaseHandler handler) {
    // The wrapper belongs to the database and not to the handler's owner, so it is DropAllOf that
    // ends the listener with the owner. The size counted is that of the value written out as JSON
    // again.
    return {this, [this, handler](const DatabaseEvent& event) {
                if (!event.value.is_null()) CountDownload(qsizetype(JsonText(event.value).size()));
                handler(event);
            }};
}

// The first owner's value subscription to "Rooms/a" gets "1;Rooms/a;value". Numbers are not given
// out twice, so an object created later at the same memory address does not inherit old keys. The
// destroyed signal is connected just once, when the number is assigned.
QString Database::SubscriptionKey(const QObject* owner, const QString& path, const QString& kind) {
    if (!m_OwnerIds.contains(owner)) {
        m_OwnerIds.insert(owner, ++m_LastOwnerId);
        connect(owner, &QObject::destroyed, this, &Database::DropAllOf);
    }
    return QString::number(m_OwnerIds.value(owner)) + ';' + path + ';' + kind;
}

// Cancels the delayed task even when it answers false. Unsubscribe relies on this too: a second
// call replaces the running delay with its own.
bool Database::KeepIfLive(const QString& key) {
    Utils::CancelTask(key);
    return m_Subscriptions.contains(key);
}

void Database::Remember(const QString& key, const QString& path, int listener) {
    qInfo().noquote() << "[Database] Subscribe:" << path;
    m_Subscriptions.insert(key, listener);
    m_PreviewOfSubscribedPaths.append(key);
}

void Database::Unsubscribe(const QObject* owner, const QString& path, const QString& kind, float delay) {
    // Leaves early because SubscriptionKey would otherwise number and watch an owner that never
    // subscribed.
    if (!m_OwnerIds.contains(owner)) return;
    const QString node = Utils::ProcessDatabaseNodePath(path);
    const QString key = SubscriptionKey(owner, node, kind);
    if (!KeepIfLive(key)) return;
    const auto drop = [this, node, key] {
        qInfo().noquote() << "[Database] Unsubscribe:" << node;
        Drop(key);
    };
    Utils::DelayedTask(delay, {this, drop}, key);
}

void Database::Drop(const QString& key) {
    Utils::CancelTask(key);
    DatabaseClient::Get().Unlisten(m_Subscriptions.take(key));
    m_PreviewOfSubscribedPaths.removeOne(key);
}

void Database::DropAllOf(const QObject* owner) {
    // The semicolon keeps owner 1 from matching the keys of owner 12. The owner is being destroyed
    // here, so its pointer serves only to look up the number.
    const QString prefix = QString::number(m_OwnerIds.take(owner)) + ';';
    for (const QString& key : m_Subscriptions.keys()) {
        if (key.startsWith(prefix)) Drop(key);
    }
}
