#include "server/storage/SqliteStore.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include <boost/unordered/unordered_flat_set.hpp>

#include "server/base/Errors.h"
#include "server/base/Log.h"
#include "server/base/ThreadName.h"
#include "server/storage/AnswerIndex.h"
#include "server/storage/SqlStores.h"
#include "server/storage/Sqlite.h"

namespace server {
namespace {

/// Step N takes the schema from version N to N + 1. Add steps; never edit one that has been released.
constexpr const char* kMigrations[] = {R"(
    CREATE TABLE documents (
        parent TEXT NOT NULL, name TEXT NOT NULL, expires_at INTEGER, json TEXT NOT NULL,
        UNIQUE (parent, name));
    CREATE INDEX documents_by_expiry ON documents (expires_at) WHERE expires_at IS NOT NULL;

    CREATE TABLE sort_keys (
        parent TEXT NOT NULL, name TEXT NOT NULL, field TEXT NOT NULL, bytes BLOB NOT NULL,
        PRIMARY KEY (parent, name, field)) WITHOUT ROWID;
    CREATE INDEX sort_keys_in_order ON sort_keys (parent, field, bytes, name);

    CREATE TABLE ledger (
        id INTEGER PRIMARY KEY, uid TEXT NOT NULL, amount INTEGER NOT NULL,
        balance INTEGER NOT NULL CHECK (balance >= 0), reason TEXT NOT NULL, time INTEGER NOT NULL);

    CREATE TABLE revision (number INTEGER NOT NULL);
    INSERT INTO revision VALUES (0);
)",
                                       R"(
    CREATE TABLE answers (
        uid TEXT NOT NULL, key TEXT NOT NULL, expires_at INTEGER, fingerprint TEXT NOT NULL, answer TEXT NOT NULL,
        PRIMARY KEY (uid, key)) WITHOUT ROWID;
    CREATE INDEX answers_by_expiry ON answers (expires_at) WHERE expires_at IS NOT NULL;

    INSERT INTO answers
        SELECT substr(parent, 16), name, expires_at, json ->> '$.fingerprint', coalesce(json ->> '$.answer', '')
        FROM documents WHERE parent > 'System/Answers/' AND parent < 'System/Answers0';
    DELETE FROM documents WHERE parent > 'System/Answers/' AND parent < 'System/Answers0';
)",
                                       R"(
    CREATE TABLE answers_in_order (
        id INTEGER PRIMARY KEY, uid TEXT NOT NULL, key TEXT NOT NULL, expires_at INTEGER, fingerprint TEXT NOT NULL,
        answer TEXT NOT NULL);
    INSERT INTO answers_in_order (uid, key, expires_at, fingerprint, answer)
        SELECT uid, key, expires_at, fingerprint, answer FROM answers ORDER BY expires_at IS NULL, expires_at;
    DROP TABLE answers;
    ALTER TABLE answers_in_order RENAME TO answers;
    CREATE INDEX answers_by_expiry ON answers (expires_at) WHERE expires_at IS NOT NULL;
)",
                                       R"(
    CREATE TABLE forgotten_answers (uid TEXT PRIMARY KEY, last_id INTEGER NOT NULL) WITHOUT ROWID;
)"};

/// As many remembered answers as a removal deletes at once, and the prune in each of its transactions.
constexpr size_t kAnswersAtOnce = 500;

void Migrate(sqlite::Connection& db) {
    const int64_t newest = std::ssize(kMigrations);
    db.InTransaction("BEGIN IMMEDIATE", [&] {
        const int64_t version = db.QueryInteger("PRAGMA user_version");
        if (version > newest) throw StoreError("The database was written by a newer server");
        for (int64_t step = version; step < newest; ++step) {
            db.RunScript(kMigrations[step]);
            db.RunScript("PRAGMA user_version = " + std::to_string(step + 1));
        }
    });
}

/// The writer's indexes of the remembered answers, by user and key and by user, the answers of removed users that are
/// still to be deleted, and what the open transaction did to all of them.
///
/// It keeps one promise: when a row for a user and key exists, committed or written earlier in the open transaction,
/// the indexes hold its id under their hashes, unless the row is forgotten. A candidate that points at no such row
/// costs a read and is passed over, so the index may hold too much but never too little. Hence a new row is added at
/// once, since a later call of the same transaction must find it, while a removal waits for the commit: until then a
/// rollback may bring the row back. What a savepoint added is taken out again when it is rolled back, since its rows
/// are then gone; after a failed batch the candidates stay, since the commit may have been durable before the failure
/// was noticed.
///
/// A removed user's rows beyond the first few are forgotten, up to the newest row at the removal: no call finds them,
/// and `forgotten_answers` says so across a restart, while the prune deletes them a few at a time. Each time the log
/// says how far it got, so that a rollback leaves them to the next.
class AnswerChanges {
public:
    void Load(sqlite::Connection& db) {
        auto forgotten = db.Query("SELECT uid, last_id FROM forgotten_answers");
        while (forgotten.Next()) m_Forgotten[forgotten.Text(0)].lastId = forgotten.Integer(1);
        auto rows = db.Query("SELECT id, uid, key FROM answers");
        while (rows.Next()) {
            const std::string uid = rows.Text(1);
            const int64_t id = rows.Integer(0);
            const auto of = m_Forgotten.empty() ? m_Forgotten.end() : m_Forgotten.find(uid);
            if (of != m_Forgotten.end() && id <= of->second.lastId) {
                of->second.ids.push_back(id);
            } else {
                Add({AnswerIndex::HashOf(uid, rows.Text(2)), UserAnswerIds::HashOf(uid), id});
            }
        }
    }

    AnswerIndex::Candidates Find(uint64_t hash) const { return m_Index.Find(hash); }
    const UserAnswerIds::Ids& FindOfUser(uint64_t user) const { return m_ByUser.Find(user); }
    bool IsForgotten(const std::string& uid, int64_t id) const {
        const auto found = m_Forgotten.find(uid);
        if (found != m_Forgotten.end() && id <= found->second.lastId) return true;
        return std::ranges::any_of(m_Forgetting,
                                   [&](const Forgetting& each) { return each.uid == uid && id <= each.lastId; });
    }

    void Added(uint64_t hash, uint64_t user, int64_t id) {
        const Change change{hash, user, id, kNew};
        m_Log.push_back(change);
        if (!Add(change)) m_Log.back().kind = kKnown;
    }
    void Removed(uint64_t hash, uint64_t user, int64_t id) { m_Log.push_back({hash, user, id, kRemoved}); }
    /// The user's rows up to `lastId` are gone for every later call of the transaction, and for the prune once it
    /// has committed.
    void Forgot(const std::string& uid, uint64_t user, int64_t lastId) { m_Forgetting.push_back({uid, user, lastId}); }

    /// Deletes up to `limit` of the rows that committed removals forgot, and answers how many it took up.
    int EraseForgotten(sqlite::Connection& db, int limit) {
        int erased = 0;
        for (auto& [uid, forgotten] : m_Forgotten) {
            if (erased == limit) break;
            const uint64_t user = UserAnswerIds::HashOf(uid);
            size_t at = forgotten.next;
            for (; at < forgotten.ids.size() && erased < limit; ++at, ++erased) {
                const int64_t id = forgotten.ids[at];
                auto rows = db.Query("DELETE FROM answers WHERE id = ? AND uid = ? RETURNING key", id, uid);
                if (rows.Next()) {
                    Removed(AnswerIndex::HashOf(uid, rows.Text(0)), user, id);
                } else if (db.Query("SELECT 1 FROM answers WHERE id = ?", id).Next()) {
                    // Another user's, whose id has the same hash: the index by user gets it back.
                    m_Log.push_back({0, user, id, kStray});
                }
            }
            if (at == forgotten.ids.size()) db.Run("DELETE FROM forgotten_answers WHERE uid = ?", uid);
            m_Progress.push_back({uid, at});
        }
        return erased;
    }

    void BeginSavepoint() { m_Savepoints.push_back({m_Log.size(), m_Progress.size(), m_Forgetting.size()}); }
    void RolledBackToSavepoint() {
        const Mark& mark = m_Savepoints.back();
        for (size_t at = mark.log; at < m_Log.size(); ++at) {
            if (m_Log[at].kind == kNew) {
                m_Index.Remove(m_Log[at].hash, m_Log[at].id);
                m_ByUser.RemoveNewest(m_Log[at].user, m_Log[at].id);
            }
        }
        m_Log.resize(mark.log);
        m_Progress.resize(mark.progress);
        m_Forgetting.resize(mark.forgetting);
    }
    void ReleasedSavepoint() { m_Savepoints.pop_back(); }

    void Committed() {
        // A row that was removed may have been written again under the same id, when it was the newest: it stays.
        boost::unordered_flat_set<std::pair<uint64_t, int64_t>> later;
        std::vector<std::pair<uint64_t, int64_t>> ofUsers;
        const bool removes = std::ranges::any_of(m_Log, [](const Change& change) { return change.kind == kRemoved; });
        for (auto change = m_Log.rbegin(); removes && change != m_Log.rend(); ++change) {
            if (change->kind == kStray) continue;
            if (change->kind != kRemoved) {
                later.emplace(change->hash, change->id);
            } else if (!later.contains({change->hash, change->id})) {
                m_Index.Remove(change->hash, change->id);
                ofUsers.emplace_back(change->user, change->id);
            }
        }
        m_ByUser.Remove(std::move(ofUsers));

        for (const auto& [uid, at] : m_Progress) {
            const auto found = m_Forgotten.find(uid);
            if (found == m_Forgotten.end()) continue;
            found->second.next = std::max(found->second.next, at);
            if (found->second.next >= found->second.ids.size()) m_Forgotten.erase(found);
        }
        for (const Forgetting& forgetting : m_Forgetting) {
            Forgotten& forgotten = m_Forgotten[forgetting.uid];
            forgotten.lastId = std::max(forgotten.lastId, forgetting.lastId);
            UserAnswerIds::Ids taken = m_ByUser.Take(forgetting.user, forgetting.lastId);
            if (forgotten.ids.empty()) {
                forgotten.ids = std::move(taken);
            } else {
                forgotten.ids.insert(forgotten.ids.end(), taken.begin(), taken.end());
            }
        }
        for (const Change& change : m_Log) {
            if (change.kind == kStray) m_ByUser.Add(change.user, change.id);
        }
        Ended();
    }
    void Ended() {
        m_Log.clear();
        m_Progress.clear();
        m_Forgetting.clear();
        m_Savepoints.clear();
    }

private:
    enum Kind : uint8_t { kNew, kKnown, kRemoved, kStray };
    struct Change {
        uint64_t hash;  // of user and key
        uint64_t user;
        int64_t id;
        Kind kind;
    };
    struct Forgotten {
        int64_t lastId = 0;
        UserAnswerIds::Ids ids;  // those of the user's rows up to `lastId` that may still be there, from `next` on
        size_t next = 0;
    };
    struct Forgetting {
        std::string uid;
        uint64_t user;
        int64_t lastId;
    };
    struct Mark {  // where an open savepoint begins in each log
        size_t log, progress, forgetting;
    };

    /// Answers false when the row was known already.
    bool Add(const Change& change) {
        if (!m_Index.Add(change.hash, change.id)) return false;
        m_ByUser.Add(change.user, change.id);
        return true;
    }

    AnswerIndex m_Index;
    UserAnswerIds m_ByUser;
    std::map<std::string, Forgotten, std::less<>> m_Forgotten;  // by user
    std::vector<Change> m_Log;
    std::vector<std::pair<std::string, size_t>> m_Progress;  // how far the prune got in a user's forgotten rows
    std::vector<Forgetting> m_Forgetting;
    std::vector<Mark> m_Savepoints;
};

class Session final : public StoreWriter {
public:
    /// Readers have no answers.
    explicit Session(sqlite::Connection& db, AnswerChanges* answers = nullptr) : m_Db(db), m_Answers(answers) {}

    int64_t Revision() override { return m_Db.QueryInteger("SELECT number FROM revision"); }

    std::optional<std::string> Get(const std::string& path) override {
        const auto [parent, name] = Split(path);
        auto rows = m_Db.Query("SELECT json FROM documents WHERE parent = ? AND name = ?", parent, name);
        return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
    }

    void ForEachBelow(const std::string& path, const std::function<void(Document)>& visit) override {
        // '0' is the character after '/'.
        auto rows = m_Db.Query(
            "SELECT parent, name, json FROM documents WHERE parent = ?1 UNION ALL "
            "SELECT parent, name, json FROM documents WHERE parent > ?1 || '/' AND parent < ?1 || '0'",
            path);
        while (rows.Next()) visit({Join(rows.Text(0), rows.Text(1)), rows.Text(2)});
    }

    std::vector<Document> Scan(const std::string& collection, const Range& range) override {
        auto rows = range.field.empty() ? ScanByName(collection, range) : ScanByField(collection, range);
        std::vector<Document> documents;
        while (rows.Next()) documents.push_back({Join(collection, rows.Text(0)), rows.Text(1)});
        return documents;
    }

    std::vector<std::string> ExpiredPaths(int64_t now, int limit) override {
        auto rows = m_Db.Query("SELECT parent, name FROM documents WHERE expires_at <= ? LIMIT ?", now, limit);
        std::vector<std::string> paths;
        while (rows.Next()) paths.push_back(Join(rows.Text(0), rows.Text(1)));
        return paths;
    }

    std::map<std::string, int64_t> LedgerSums() override {
        auto rows = m_Db.Query("SELECT uid, sum(amount) FROM ledger GROUP BY uid");
        std::map<std::string, int64_t> sums;
        while (rows.Next()) sums.emplace(rows.Text(0), rows.Integer(1));
        return sums;
    }

    void Put(const Document& document, std::optional<int64_t> expiresAt) override {
        const auto [parent, name] = Split(document.path);
        m_Db.Run(
            "INSERT INTO documents (parent, name, expires_at, json) VALUES (?, ?, ?, ?) ON CONFLICT (parent, name) "
            "DO UPDATE SET json = excluded.json, expires_at = coalesce(excluded.expires_at, expires_at)",
            parent, name, expiresAt, document.json);
    }

    void SetSortKeys(const std::string& path, const std::vector<SortKey>& keys) override {
        const auto [parent, name] = Split(path);
        m_Db.Run("DELETE FROM sort_keys WHERE parent = ? AND name = ?", parent, name);
        for (const SortKey& key : keys) {
            m_Db.Run("INSERT INTO sort_keys VALUES (?, ?, ?, ?)", parent, name, key.field, sqlite::Blob{key.bytes});
        }
    }

    void Erase(const std::string& path) override {
        const auto [parent, name] = Split(path);
        m_Db.Run("DELETE FROM documents WHERE parent = ? AND name = ?", parent, name);
        SetSortKeys(path, {});
    }

    void Append(const LedgerEntry& entry) override {
        m_Db.Run("INSERT INTO ledger (uid, amount, balance, reason, time) VALUES (?, ?, ?, ?, ?)", entry.uid,
                 entry.amount, entry.balance, entry.reason, entry.time);
    }

    std::optional<RememberedCall> FindAnswer(const std::string& uid, const std::string& key) override {
        for (const int64_t id : m_Answers->Find(AnswerIndex::HashOf(uid, key))) {
            if (m_Answers->IsForgotten(uid, id)) continue;
            auto rows = m_Db.Query("SELECT fingerprint, answer FROM answers WHERE id = ? AND uid = ? AND key = ?", id,
                                   uid, key);
            if (rows.Next()) return RememberedCall{rows.Text(0), rows.Text(1)};
        }
        return std::nullopt;
    }

    /// An answer that is settled keeps its row; a new one goes at the end of the table, beside the others of the batch.
    void PutAnswer(const std::string& uid, const std::string& key, const RememberedCall& call,
                   std::optional<int64_t> expiresAt) override {
        const uint64_t hash = AnswerIndex::HashOf(uid, key);
        for (const int64_t id : m_Answers->Find(hash)) {
            if (m_Answers->IsForgotten(uid, id)) continue;
            auto rows = m_Db.Query(
                "UPDATE answers SET expires_at = ?, fingerprint = ?, answer = ? WHERE id = ? AND uid = ? AND key = ? "
                "RETURNING id",
                expiresAt, call.fingerprint, call.answer, id, uid, key);
            if (rows.Next()) return;
        }
        m_Db.Run("INSERT INTO answers (uid, key, expires_at, fingerprint, answer) VALUES (?, ?, ?, ?, ?)", uid, key,
                 expiresAt, call.fingerprint, call.answer);
        m_Answers->Added(hash, UserAnswerIds::HashOf(uid), m_Db.LastInsertedRow());
    }

    /// The rows are in the order they were written, so the user's are found through the index by user. The first few
    /// go at once, which is all that most users have; the rest are forgotten, for the prune to delete.
    void EraseAnswers(const std::string& uid) override {
        const uint64_t user = UserAnswerIds::HashOf(uid);
        const UserAnswerIds::Ids& ids = m_Answers->FindOfUser(user);
        const size_t erasing = std::min(ids.size(), kAnswersAtOnce);
        for (size_t at = 0; at < erasing; ++at) {
            auto rows = m_Db.Query("DELETE FROM answers WHERE id = ? AND uid = ? RETURNING key", ids[at], uid);
            if (rows.Next()) m_Answers->Removed(AnswerIndex::HashOf(uid, rows.Text(0)), user, ids[at]);
        }
        if (erasing == ids.size()) return;
        const int64_t lastId = m_Db.QueryInteger("SELECT max(id) FROM answers");
        m_Db.Run(
            "INSERT INTO forgotten_answers VALUES (?, ?) ON CONFLICT (uid) DO UPDATE SET last_id = excluded.last_id",
            uid, lastId);
        m_Answers->Forgot(uid, user, lastId);
    }

    /// Those that removals forgot go first.
    int EraseExpiredAnswers(int64_t now, int limit) override {
        int erased = m_Answers->EraseForgotten(m_Db, limit);
        if (erased == limit) return erased;
        auto rows = m_Db.Query(
            "DELETE FROM answers WHERE id IN (SELECT id FROM answers WHERE expires_at <= ? ORDER BY expires_at LIMIT "
            "?) "
            "RETURNING id, uid, key",
            now, limit - erased);
        for (; rows.Next(); ++erased) {
            m_Answers->Removed(AnswerIndex::HashOf(rows.Text(1), rows.Text(2)), UserAnswerIds::HashOf(rows.Text(1)),
                               rows.Integer(0));
        }
        return erased;
    }

    void BeginSavepoint() override {
        m_Db.Run("SAVEPOINT work");
        m_Answers->BeginSavepoint();
    }
    void RollBackToSavepoint() override {
        m_Db.Run("ROLLBACK TO work");
        m_Answers->RolledBackToSavepoint();
    }
    void ReleaseSavepoint() override {
        m_Db.Run("RELEASE work");
        m_Answers->ReleasedSavepoint();
    }

    void AdvanceRevision(const std::function<std::string()>&) override {
        m_Db.Run("UPDATE revision SET number = number + 1");
        m_Advanced = true;
    }

    bool HasAdvanced() const { return m_Advanced; }

private:
    sqlite::Rows ScanByName(const std::string& collection, const Range& range) {
        const char* sql =
            range.backwards
                ? "SELECT name, json FROM documents WHERE parent = ? AND name BETWEEN ? AND ? ORDER BY name DESC LIMIT "
                  "?"
                : "SELECT name, json FROM documents WHERE parent = ? AND name BETWEEN ? AND ? ORDER BY name LIMIT ?";
        return m_Db.Query(sql, collection, range.from, range.to, range.limit.value_or(-1));
    }

    sqlite::Rows ScanByField(const std::string& collection, const Range& range) {
        const char* sql = range.backwards
                              ? "SELECT k.name, json FROM sort_keys k CROSS JOIN documents USING (parent, name) "
                                "WHERE k.parent = ? AND field = ? AND bytes BETWEEN ? AND ? "
                                "ORDER BY bytes DESC, k.name DESC LIMIT ?"
                              : "SELECT k.name, json FROM sort_keys k CROSS JOIN documents USING (parent, name) "
                                "WHERE k.parent = ? AND field = ? AND bytes BETWEEN ? AND ? "
                                "ORDER BY bytes, k.name LIMIT ?";
        return m_Db.Query(sql, collection, range.field, sqlite::Blob{range.from}, sqlite::Blob{range.to},
                          range.limit.value_or(-1));
    }

    sqlite::Connection& m_Db;
    AnswerChanges* m_Answers;
    bool m_Advanced = false;
};

/// Copies what the write-ahead log holds into the database, as far as readers allow, and answers the log's length in
/// pages; or nothing when that failed, as when the database file cannot grow, which it says. The log then keeps all
/// that it held, and goes on growing.
std::optional<int> CopyLog(sqlite::Connection& db) {
    try {
        return db.Checkpoint();
    } catch (const StoreError& error) {
        Log(std::string("A checkpoint failed: ") + error.what());
        return std::nullopt;
    }
}

/// Copies the write-ahead log into the database on a thread of its own, so that a commit mostly only appends to it.
/// Only a checkpoint that reaches the end of the log lets the next transaction start it again from the beginning, and
/// the log grows while this thread copies: so the writer copies the rest, which is short, between its transactions.
///
/// The log keeps the pages of documents that have since been removed until later pages overwrite them, which may be
/// never on a quiet server. So after a removal this thread also empties the log file, once neither the writer nor a
/// reader is using it: it tries again a few milliseconds later, and waits for neither.
class Checkpointer {
public:
    explicit Checkpointer(const std::filesystem::path& file) : m_Db(file) {
        // A connection takes up the log only once it has looked at the database.
        m_Db.RunScript("PRAGMA journal_mode = WAL");
        m_Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    ~Checkpointer() {
        m_Thread.request_stop();
        m_Thread.join();
    }

    /// From any thread: empties the log soon, after the commits made so far.
    void ForgetRemoved() {
        const std::lock_guard lock(m_Mutex);
        m_Forgetting = true;
        m_Wake.notify_one();
    }

    /// Takes the length of the log after a commit, on the writer's thread, and answers whether the writer is to copy
    /// the rest before its next transaction: not in the commit, since a failure there would fail a commit that was
    /// made.
    bool Committed(int pages) {
        const std::lock_guard lock(m_Mutex);
        if (pages < kPagesBeforeCopying) {
            // Once all of it was copied, the log starts again from the beginning.
            if (m_State == State::Copied) m_State = State::Idle;
        } else if (m_State == State::Copied || pages >= kPagesThatTheWriterCopies) {
            m_State = State::Idle;
            return true;
        } else if (m_State == State::Idle) {
            m_State = State::Due;
            m_Wake.notify_one();
        }
        return false;
    }

private:
    static constexpr int kPagesBeforeCopying = 16384;
    static constexpr int kPagesThatTheWriterCopies = 8 * kPagesBeforeCopying;
    static constexpr int kPagesLeftToTheWriter = 256;
    static constexpr auto kFirstEmptyingRetry = std::chrono::milliseconds(5);
    static constexpr auto kLongestEmptyingRetry = std::chrono::milliseconds(200);
    static constexpr auto kEmptyingFor = std::chrono::minutes(1);

    enum class State { Idle, Due, Copied };

    void Run(const std::stop_token& stop) {
        NameThisThread("checkpointer");
        std::unique_lock lock(m_Mutex);
        while (m_Wake.wait(lock, stop, [this] { return m_State == State::Due || m_Forgetting; })) {
            const bool due = m_State == State::Due;
            const bool forgetting = std::exchange(m_Forgetting, false);
            lock.unlock();
            CopyMost(stop);
            if (forgetting) EmptyLog(stop);
            lock.lock();
            if (due && m_State == State::Due) m_State = State::Copied;
        }
    }

    /// What was committed during a pass is copied by the next, until little is left.
    void CopyMost(const std::stop_token& stop) {
        for (std::optional<int> length = CopyLog(m_Db); length && !stop.stop_requested();) {
            const std::optional<int> next = CopyLog(m_Db);
            if (!next || *next - *length < kPagesLeftToTheWriter) break;
            length = next;
        }
    }

    /// The writer waits while the rest is copied, which the pass before has left short, and the file emptied; or, when
    /// a reader is in the way, while the rest is copied. So the tries grow further apart.
    void EmptyLog(const std::stop_token& stop) {
        const auto until = std::chrono::steady_clock::now() + kEmptyingFor;
        for (auto retry = kFirstEmptyingRetry; !stop.stop_requested();
             retry = std::min(2 * retry, kLongestEmptyingRetry)) {
            try {
                if (m_Db.EmptyLog()) return;
            } catch (const StoreError& error) {
                Log(std::string("Emptying the log failed: ") + error.what());
                return;
            }
            if (std::chrono::steady_clock::now() >= until) {
                Log("The log still holds removed documents: it was in use for a minute");
                return;
            }
            std::this_thread::sleep_for(retry);
            CopyMost(stop);
        }
    }

    sqlite::Connection m_Db;
    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    State m_State = State::Idle;
    bool m_Forgetting = false;
    std::jthread m_Thread;
};

/// Makes the writer's commits durable on a thread of its own, so that the writer goes on with the next transaction
/// while the disk flushes the last. The writer commits without flushing the log (`synchronous = NORMAL`, through which
/// SQLite stays consistent whatever crashes), and a commit is durable once the log has been flushed after it. One flush
/// covers every commit before it, since the log is written in order, and it flushes the file through any descriptor.
class LogFlusher {
public:
    explicit LogFlusher(const std::filesystem::path& log) : m_Descriptor(open(log.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (m_Descriptor < 0) throw StoreError(log.string() + ": " + std::strerror(errno));
    }
    LogFlusher(const LogFlusher&) = delete;
    ~LogFlusher() { close(m_Descriptor); }

    /// On the writer's thread, after each commit.
    void Committed() { m_Committed.fetch_add(1, std::memory_order_release); }

    /// A flush that failed may have lost pages that the system no longer holds as unwritten, so that a later flush
    /// would succeed without them: hence nothing counts as durable after one.
    void Flush() {
        const std::lock_guard lock(m_Mutex);
        const uint64_t committed = m_Committed.load(std::memory_order_acquire);
        if (HasFailed()) throw StoreError(kFailed);
        if (committed == m_Flushed) return;
        if (fdatasync(m_Descriptor) != 0) {
            const int error = errno;
            m_Failed.store(true);
            Log(std::string(kFailed) + ": " + std::strerror(error));
            throw StoreError(kFailed);
        }
        m_Flushed = committed;
    }

    bool HasFailed() const { return m_Failed.load(); }

    static constexpr char kFailed[] = "The disk failed to keep the latest commits; restart the server";

private:
    const int m_Descriptor;
    std::atomic<uint64_t> m_Committed = 0;
    std::mutex m_Mutex;
    uint64_t m_Flushed = 0;
    std::atomic<bool> m_Failed = false;
};

/// Held by the one process that writes to a database, for as long as its store is open. A lock of its own, beside the
/// database file: closing a descriptor of that file would let go of SQLite's locks on it.
class WriterLock {
public:
    explicit WriterLock(std::filesystem::path file) : m_File(file += "-writer") {}
    WriterLock(const WriterLock&) = delete;
    ~WriterLock() {
        if (m_Descriptor >= 0) close(m_Descriptor);
    }

    /// Waits while another process holds it, as one that is stopping does, and throws when it still does after `wait`.
    void Take(std::chrono::milliseconds wait) {
        m_Descriptor = open(m_File.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_Descriptor < 0) throw StoreError(m_File.string() + ": " + std::strerror(errno));
        const auto until = std::chrono::steady_clock::now() + wait;
        while (flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) throw StoreError(m_File.string() + ": " + std::strerror(errno));
            if (std::chrono::steady_clock::now() >= until) {
                throw StoreError("Another process writes to this database, and has not stopped within " +
                                 std::to_string(std::chrono::duration_cast<std::chrono::seconds>(wait).count()) + " s");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    const std::filesystem::path m_File;
    int m_Descriptor = -1;
};

/// The connections that read, each in a transaction of its own.
class Readers {
public:
    Readers(const std::filesystem::path& file, sqlite::Connection::Access access)
        : m_Pool([file, access] {
              auto reader = std::make_unique<sqlite::Connection>(file, access);
              // Each reader has a page cache of its own, which starts cold: a map of the file shares the system's.
              reader->RunScript("PRAGMA mmap_size = 1073741824");
              return reader;
          }) {}

    void Read(const std::function<void(StoreReader&)>& read) {
        const std::shared_ptr<sqlite::Connection> db = m_Pool.Borrow();
        Session session(*db);
        db->InTransaction("BEGIN", [&] { read(session); });
    }

private:
    ConnectionPool<sqlite::Connection> m_Pool;
};

class SqliteStore final : public Store {
public:
    /// It first takes the writer's lock, and only then changes the schema and reads which answers there are, so that
    /// it knows of all that another process wrote before it let go.
    SqliteStore(const std::filesystem::path& file, std::chrono::milliseconds lockWait)
        : m_Lock(file), m_Writer(file), m_Readers(file, sqlite::Connection::Access::Write) {
        m_Lock.Take(lockWait);
        // What is deleted is overwritten, so that no free page of the file keeps a removed record.
        m_Writer.RunScript(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA temp_store = MEMORY; "
            "PRAGMA cache_size = -262144; PRAGMA secure_delete = ON");
        Migrate(m_Writer);
        m_Answers.Load(m_Writer);
        m_Flusher = std::make_unique<LogFlusher>(std::filesystem::path(file) += "-wal");
        m_Checkpointer = std::make_unique<Checkpointer>(file);
        m_Writer.OnCommit([this](int pages) { m_CopyingDue = m_Checkpointer->Committed(pages) || m_CopyingDue; });
    }

    void Read(const std::function<void(StoreReader&)>& read) override { m_Readers.Read(read); }

    int64_t Write(const std::function<void(StoreWriter&)>& write) override {
        if (m_Flusher->HasFailed()) throw StoreError(LogFlusher::kFailed);
        if (std::exchange(m_CopyingDue, false)) CopyLog(m_Writer);
        Session session(m_Writer, &m_Answers);
        int64_t revision = 0;
        try {
            m_Writer.InTransaction("BEGIN IMMEDIATE", [&] {
                write(session);
                if (session.HasAdvanced()) revision = session.Revision();
            });
        } catch (...) {
            m_Answers.Ended();
            throw;
        }
        m_Flusher->Committed();
        m_Answers.Committed();
        return revision;
    }

    void AwaitDurable() override { m_Flusher->Flush(); }
    void ForgetRemoved() override { m_Checkpointer->ForgetRemoved(); }

private:
    WriterLock m_Lock;
    sqlite::Connection m_Writer;
    bool m_CopyingDue = false;
    AnswerChanges m_Answers;
    Readers m_Readers;
    std::unique_ptr<LogFlusher> m_Flusher;
    std::unique_ptr<Checkpointer> m_Checkpointer;
};

/// For a process that only reads, such as an audit beside a running server: it takes no lock and changes nothing, not
/// even the schema.
class SqliteReader final : public Store {
public:
    explicit SqliteReader(const std::filesystem::path& file) : m_Readers(file, sqlite::Connection::Access::ReadOnly) {}

    void Read(const std::function<void(StoreReader&)>& read) override { m_Readers.Read(read); }
    int64_t Write(const std::function<void(StoreWriter&)>&) override {
        throw std::logic_error("This store was opened to read");
    }

private:
    Readers m_Readers;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file, std::chrono::milliseconds lockWait) {
    return std::make_unique<SqliteStore>(file, lockWait);
}

std::unique_ptr<Store> OpenSqliteStoreToRead(const std::filesystem::path& file) {
    return std::make_unique<SqliteReader>(file);
}

}  // namespace server
