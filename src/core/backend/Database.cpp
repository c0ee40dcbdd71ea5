/*
 * Turns a read into a cache lookup and, when that gives nothing usable, a request to the database
 * client. The GetOnce overloads differ in the query they build and in the terms that name it, and
 * all of them end in Read. Read makes the cache key, answers at once from a fresh entry or waits
 * for the server, and keeps the download count and the list of fetched paths. SaveData hands its
 * value to the client without touching the cache.
 */
#include "core/backend/Database.h"

#include "core/backend/BackendException.h"
#include "core/util/Scenes.h"
#include "core/web/Web.h"
#include "platform/backend/DatabaseClient.h"

namespace {

/// A user's own nodes stay out of the file cache, where they would lie in the clear.
bool IsPrivate(const QString& path) {
    return path.startsWith(u"Users/") || path.startsWith(u"DesktopCodes/");
}

/// A query that finds nothing is answered with an empty object.
bool IsMissing(const json::value& node) {
    return node.is_null() || (node.is_object() && node.get_object().empty());
}

}  // namespace

void Database::SaveData(const QString& path, json::value value) {
    const QString node = Utils::ProcessDatabaseNodePath(path);
    qInfo().noquote() << "[Database] SaveData:" << node;
    DatabaseClient::Get().Write(node, std::move(value));
}

void Database::GetOnce(const QString& path, Completion done, qint64 maximumCacheTime, const QString& salt) {
    Get().Read(path, {}, {}, salt, maximumCacheTime, std::move(done));
}

void Database::GetOnce(const QString& path, const QString& orderByChild, int startAt, int endAt, int maxItems,
                       bool limitToLast, Completion done, qint64 maximumCacheTime, const QString& salt) {
    // The direction is not among the terms, so it goes in front of the salt. Without it, the first
    // ten and the last ten children of one range would share a cache entry.
    Get().Read(
        path, {.orderBy = orderByChild, .startAt = startAt, .endAt = endAt, .limit = maxItems, .fromLast = limitToLast},
        {orderByChild, QString::number(startAt), QString::number(endAt), QString::number(maxItems)},
        (limitToLast ? "/True" : "/False") + salt, maximumCacheTime, std::move(done));
}

void Database::GetOnce(const QString& path, const QString& orderByChild, const QString& startAt, const QString& endAt,
                       int maxItems, Completion done, qint64 maximumCacheTime, const QString& salt) {
    Get().Read(path,
               {.orderBy = orderByChild,
                .startAt = ToJson(startAt),
                .endAt = ToJson(endAt),
                .limit = maxItems,
                .fromLast = true},
               {orderByChild, startAt, endAt, QString::number(maxItems)}, salt, maximumCacheTime, std::move(done));
}

void Database::GetOnce(const QString& path, const QString& orderByChild, const QString& equalTo, int maxItems,
                       Completion done, qint64 maximumCacheTime, const QString& salt) {
    Get().Read(path, {.orderBy = orderByChild, .equalTo = ToJson(equalTo.toStdString()), .limit = maxItems},
               {orderByChild, equalTo, QString::number(maxItems)}, salt, maximumCacheTime, std::move(done));
}

void Database::Read(const QString& path, const DatabaseQuery& query, const QStringList& terms, const QString& salt,
                    qint64 maximumCacheTime, Completion done) {
    const QString node = Utils::ProcessDatabaseNodePath(path);
    const QString cacheKey = "database://" + (QStringList{node} + terms).join('/') + salt;
    const QString preview = terms.isEmpty() ? node : node + '(' + terms.join(", ") + ')';

    if (const auto cached = Web::GetCache(cacheKey, maximumCacheTime)) {
        // An entry that no longer parses is removed, and the read goes on to the server as if
        // nothing had been cached.
        if (const auto value = ParseJson(cached->toStdString())) return done(true, *value);
        Web::RemoveCache(cacheKey);
    }

    const auto onAnswer = [=, this](const HttpResponse& response) {
        auto value = response.Json();
        if (!response.Succeeded() || !value) {
            const QString error = response.Succeeded() ? "The answer is no JSON" : response.error;
            qWarning().noquote() << "[Database] GetOnce fail on path:" << cacheKey << "=>"
                                 << Utils::GetBackendException(error);
            return done(false, nullptr);
        }
        qInfo().noquote() << "[Database] GetOnce success on path:" << cacheKey;
        // A missing node is still a successful read: the caller gets true with null. It is not
        // cached, so the next read asks the server again.
        if (IsMissing(*value)) {
            value->emplace_null();
        } else {
            // The body is stored as it arrived, since the cache branch above parses it again.
            if (!IsPrivate(node)) Web::ProcessCache(cacheKey, response.body);
            CountDownload(response.body.size());
        }
        done(true, *value);
        m_PreviewOfFetchedPaths.append(preview);
    };
    DatabaseClient::Get().Read(node, query, {this, onAnswer});
}

void Database::CountDownload(qsizetype characters) {
    // Reckons two bytes a character, so 512 characters add 1.
    m_DownloadedKbytes += float(characters) * 2 / 1024;
}
