/*
 * Reads, writes and follows nodes of the server's JSON tree. Reads go straight out through `Auth`,
 * while writes queue in `m_Writes` and go one at a time: the first stays there until `OnWritten`
 * takes it off and sends the next. Value listeners go to `LiveConnection`, and child listeners
 * share one `ChildWatch` for each node. Both kinds take their ids from `m_LastId`, so an id is in
 * one table at most.
 */
#include "platform/backend/DatabaseClient.h"

#include "platform/backend/Auth.h"
#include "platform/backend/ChildWatch.h"
#include "platform/backend/LiveConnection.h"

namespace {

QStringList Segments(const QString& path) {
    return path.split('/', Qt::SkipEmptyParts);
}

QString NodeUrl(const QString& path) {
    // Splitting comes first, since encoding the whole path would turn its slashes into %2F. "/a//b
    // c/" ends as /v1/db/a/b%20c.
    QStringList segments = Segments(path);
    for (QString& segment : segments) segment = UrlEncoded(segment);
    return ServerUrl("/v1/db/" + segments.join('/'));
}

// Ordering by "score" from 10, the last 5, gives ?orderBy=score&startAt=10&last=5. Bounds are
// JSON, so the text "a" keeps its quotes, as %22a%22.
QString QueryText(const DatabaseQuery& query) {
    if (query.orderBy.isEmpty()) return {};
    QString text = "?orderBy=" + UrlEncoded(query.orderBy);
    const auto add = [&](const QString& name, const json::value& value) {
        if (!value.is_null()) text += '&' + name + '=' + UrlEncoded(ToQString(JsonText(value)));
    };
    add("startAt", query.startAt);
    add("endAt", query.endAt);
    add("equalTo", query.equalTo);
    add(query.fromLast ? "last" : "first", query.limit);
    return text;
}

}  // namespace

DatabaseClient::DatabaseClient() {
    connect(Auth::instance, &Auth::stateChanged, this, &DatabaseClient::DropWrites);
}

void DatabaseClient::Read(const QString& path, const DatabaseQuery& query, Http::Completion done) {
    Auth::Get().Send({.url = NodeUrl(path) + QueryText(query)}, std::move(done));
}

void DatabaseClient::Write(const QString& path, json::value value) {
    if (!Auth::Get().CurrentUser()) return;
    // Only the newest waiting write is replaced: the first is under way, and reaching past a write
    // to another path would change the order.
    if (m_Writes.size() > 1 && m_Writes.back().path == path) m_Writes.pop_back();
    m_Writes.push_back({path, std::move(value)});
    if (m_Writes.size() == 1) SendFirstWrite();
}

void DatabaseClient::SendFirstWrite() {
    // An answer that comes after `DropWrites` must not take a newer write off the queue.
    const auto onAnswer = [this, userChanges = m_UserChanges](const HttpResponse& response) {
        if (userChanges == m_UserChanges) OnWritten(response);
    };
    const auto& [path, value] = m_Writes.front();
    Auth::Get().Send(HttpRequest::Json("PUT", NodeUrl(path), value), {this, onAnswer});
}

void DatabaseClient::OnWritten(const HttpResponse& response) {
    if (response.IsOutage()) {
        m_WriteRetry = Start(RetryWrite());
        return;
    }
    // A refused write is dropped like a finished one, so that it does not block those behind it.
    if (!response.Succeeded()) {
        qWarning().noquote() << "[Database] Write refused on path:" << m_Writes.front().path << "=>" << response.error;
    }
    m_WriteBackoff = {};
    m_Writes.pop_front();
    if (!m_Writes.empty()) SendFirstWrite();
}

Routine DatabaseClient::RetryWrite() {
    co_await Seconds(m_WriteBackoff.Next());
    SendFirstWrite();
}

void DatabaseClient::DropWrites() {
    ++m_UserChanges;
    // A retry left running would read the front of an empty queue.
    m_WriteRetry.Stop();
    m_Writes.clear();
}

int DatabaseClient::ListenToValue(const QString& path, DatabaseHandler handler) {
    // `last` holds back a value that a new connection merely repeats. An error passes through and
    // leaves it as it was.
    const auto onEvent = [handler, last = std::make_shared<std::optional<json::value>>()](const DatabaseEvent& event) {
        if (!event.Failed()) {
            if (last->has_value() && **last == event.value) return;
            last->emplace(event.value);
        }
        handler(event);
    };
    m_ValueListeners[++m_LastId] = LiveConnection::Get().Listen({Segments(path).join('/'), "value", {this, onEvent}});
    return m_LastId;
}

int DatabaseClient::ListenToChildren(const QString& path, ChildEvent kind, DatabaseHandler handler) {
    // Normalised, so that "/a/b/" and "a/b" share a watch.
    const QString node = Segments(path).join('/');
    if (!m_Watches.contains(node)) m_Watches[node] = &Add<ChildWatch>(node);
    m_ChildListeners[++m_LastId] = node;
    m_Watches[node]->AddListener(m_LastId, kind, std::move(handler));
    return m_LastId;
}

void DatabaseClient::Unlisten(int id) {
    if (m_ValueListeners.contains(id)) return LiveConnection::Get().Unlisten(m_ValueListeners.take(id));
    if (!m_ChildListeners.contains(id)) return;
    const QString node = m_ChildListeners.take(id);
    m_Watches[node]->RemoveListener(id);
    if (!m_Watches[node]->HasListeners()) m_Watches.take(node)->Close();
}
