#include "server/storage/PostgresStore.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "server/base/Errors.h"
#include "server/storage/PostgresJournal.h"
#include "server/storage/SqlStores.h"

namespace server {
namespace {

/// Step N takes the schema from version N to N + 1. Add steps; never edit one that has been released.
constexpr const char* kMigrations[] = {R"(
    CREATE TABLE documents (
        parent text COLLATE "C", name text COLLATE "C", expires_at bigint, json text NOT NULL,
        PRIMARY KEY (parent, name)) WITH (fillfactor = 80);
    CREATE INDEX documents_by_expiry ON documents (expires_at) WHERE expires_at IS NOT NULL;

    CREATE TABLE sort_keys (
        parent text COLLATE "C", name text COLLATE "C", field text COLLATE "C", bytes bytea NOT NULL,
        PRIMARY KEY (parent, name, field));
    CREATE INDEX sort_keys_in_order ON sort_keys (parent, field, bytes, name);

    CREATE TABLE ledger (
        id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY, uid text NOT NULL, amount integer NOT NULL,
        balance integer NOT NULL CHECK (balance >= 0), reason text NOT NULL, time bigint NOT NULL);

    CREATE TABLE revision (number bigint NOT NULL);
    INSERT INTO revision VALUES (0);

    CREATE TABLE journal (revision bigint PRIMARY KEY, made timestamptz NOT NULL DEFAULT now(), entry text NOT NULL);
)",
                                       R"(
    CREATE TABLE answers (
        uid text COLLATE "C", key text COLLATE "C", expires_at bigint, fingerprint text NOT NULL, answer text NOT NULL,
        PRIMARY KEY (uid, key));
    CREATE INDEX answers_by_expiry ON answers (expires_at) WHERE expires_at IS NOT NULL;

    INSERT INTO answers
        SELECT substr(parent, 16), name, expires_at, json::json ->> 'fingerprint', coalesce(json::json ->> 'answer', '')
        FROM documents WHERE parent > 'System/Answers/' AND parent < 'System/Answers0';
    DELETE FROM documents WHERE parent > 'System/Answers/' AND parent < 'System/Answers0';
)",
                                       R"(
    CREATE SEQUENCE revisions;
    SELECT setval('revisions', number) FROM revision WHERE number > 0;
    INSERT INTO journal (revision, entry) SELECT number, '[]' FROM revision WHERE number > 0 ON CONFLICT DO NOTHING;
    DROP TABLE revision;
)"};

/// Lets one process at a time bring the schema up to date. It is named after the schema, so deployments may share a
/// database.
constexpr char kTakeMigrationLock[] = "SELECT pg_advisory_xact_lock(hashtext('morvint ' || current_schema()))";

/// Writers that run at once in one process, each on a connection of its own.
constexpr int kWriters = 8;
/// A read whose view keeps missing a commit that ended after it began gives up after this many runs.
constexpr int kMostReadRuns = 8;

/// Brings the schema up to date, or with `leaveAsItIs` only checks that it is, so that a reader such as the audit never
/// changes it under a server that runs on an older one.
void Migrate(postgres::Connection& db, IfMissing ifMissing, bool leaveAsItIs = false) {
    const int64_t newest = std::ssize(kMigrations);
    db.InTransaction("BEGIN", [&] {
        db.Run(kTakeMigrationLock);
        if (!leaveAsItIs) db.RunScript("CREATE TABLE IF NOT EXISTS migrations (version bigint NOT NULL)");
        const bool made = db.QueryInteger("SELECT (to_regclass('migrations') IS NOT NULL)::int::bigint") == 1;
        const int64_t version = made ? db.QueryInteger("SELECT coalesce(max(version), 0) FROM migrations") : 0;
        if (version == 0 && ifMissing == IfMissing::Fail) throw StoreError("The database does not exist yet");
        if (version > newest) throw StoreError("The database was written by a newer server");
        if (leaveAsItIs && version < newest) throw StoreError("The database was written by an older server");
        for (int64_t step = version; step < newest; ++step) {
            db.RunScript(kMigrations[step]);
            db.Run("INSERT INTO migrations VALUES ($1)", step + 1);
        }
    });
}

/// A bound that a text column accepts, and that lies in the same place among names. These hold no control character,
/// and are at most 256 bytes long.
std::string NameBound(std::string bound) {
    if (bound == "\xff") {
        for (bound.clear(); bound.size() <= 256;) bound += "\U0010FFFF";
    }
    std::ranges::replace(bound, '\0', '\1');
    return bound;
}

/// Texts as PostgreSQL reads an array of them.
std::string ArrayOf(const std::vector<std::string>& texts) {
    std::string array = "{";
    for (const std::string& text : texts) {
        if (array.size() > 1) array += ',';
        array += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') array += '\\';
            array += c;
        }
        array += '"';
    }
    return array + '}';
}

/// The view of a read is taken from the database at its first statement, and may hold a commit while missing one with
/// an earlier revision that was still under way. Then no revision describes the view, and the read runs again.
struct ViewOutOfOrder {};

/// Answers the revisions of reads, for a store that all the processes share.
class RevisionOfViews {
public:
    explicit RevisionOfViews(ConnectionPool<postgres::Connection>& helpers) : m_Helpers(helpers) {}

    /// Up to this revision, every commit is in each view that is taken from now on, and the rest are gaps for good.
    int64_t Settled() const { return m_Settled.load(); }

    /// The newest revision that the read's view sees, such that it sees every commit up to it; `settled` is what
    /// Settled() said before the view was taken. Throws ViewOutOfOrder when there is no such revision.
    int64_t Of(postgres::Connection& view, int64_t settled) {
        auto rows = view.Query(
            "SELECT (SELECT coalesce(max(revision), 0) FROM journal), (SELECT coalesce(min(revision), 0) FROM journal),"
            " count(*), coalesce(min(revision), 0) FROM journal WHERE revision > $1",
            settled);
        rows.Next();
        const int64_t newest = rows.Integer(0);
        const int64_t count = rows.Integer(2);
        // What went before the oldest entry is pruned.
        const int64_t from = rows.Integer(1) <= settled ? settled : rows.Integer(3) - 1;
        if (count > 0 && count != newest - from) {
            auto missing = view.Query(
                "SELECT coalesce(string_agg(s::text, ','), '') FROM generate_series($1::bigint + 1, $2::bigint) s "
                "WHERE NOT EXISTS (SELECT FROM journal WHERE revision = s)",
                from, newest);
            missing.Next();
            if (CommittedSince("{" + missing.Text(0) + "}")) throw ViewOutOfOrder();
        }
        for (int64_t seen = settled; seen < newest && !m_Settled.compare_exchange_weak(seen, newest);) continue;
        return newest;
    }

private:
    /// Whether any of the revisions has been committed, once the commits under way have ended.
    bool CommittedSince(const std::string& revisions) {
        const std::shared_ptr<postgres::Connection> db = m_Helpers.Borrow();
        int64_t committed = 0;
        PostgresJournal::ReadOnceCommitsUnderWayHaveEnded(*db, [&] {
            auto rows = db->Query("SELECT count(*) FROM journal WHERE revision = ANY ($1::text::bigint[])", revisions);
            rows.Next();
            committed = rows.Integer(0);
        });
        return committed > 0;
    }

    ConnectionPool<postgres::Connection>& m_Helpers;
    std::atomic<int64_t> m_Settled = 0;
};

class Session final : public StoreWriter {
public:
    explicit Session(postgres::Connection& db, RevisionOfViews* views = nullptr)
        : m_Db(db), m_Views(views), m_Settled(views ? views->Settled() : 0) {}

    int64_t Revision() override {
        if (m_Views) return m_Views->Of(m_Db, m_Settled);
        return m_Db.QueryInteger("SELECT coalesce(max(revision), 0) FROM journal");
    }

    std::optional<std::string> Get(const std::string& path) override {
        if (const auto prefetched = m_Prefetched.find(path); prefetched != m_Prefetched.end())
            return prefetched->second;
        const auto [parent, name] = Split(path);
        auto rows = m_Db.Query("SELECT json FROM documents WHERE parent = $1 AND name = $2", parent, name);
        return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
    }

    void Prefetch(const std::vector<std::string>& paths) override {
        std::vector<std::string> parents;
        std::vector<std::string> names;
        for (const std::string& path : paths) {
            const auto [parent, name] = Split(path);
            parents.emplace_back(parent);
            names.emplace_back(name);
            m_Prefetched[path] = std::nullopt;
        }
        auto rows = m_Db.Query(
            "SELECT d.parent, d.name, d.json FROM unnest($1::text::text[], $2::text::text[]) AS p (parent, name) "
            "JOIN documents d ON d.parent = p.parent COLLATE \"C\" AND d.name = p.name COLLATE \"C\"",
            ArrayOf(parents), ArrayOf(names));
        while (rows.Next()) m_Prefetched[Join(rows.Text(0), rows.Text(1))] = rows.Text(2);
    }

    void ForEachBelow(const std::string& path, const std::function<void(Document)>& visit) override {
        // '0' is the character after '/'.
        auto rows = m_Db.Query(
            "SELECT parent, name, json FROM documents WHERE parent = $1 UNION ALL "
            "SELECT parent, name, json FROM documents WHERE parent > $2 AND parent < $3",
            path, path + '/', path + '0');
        while (rows.Next()) visit({Join(rows.Text(0), rows.Text(1)), rows.Text(2)});
    }

    std::vector<Document> Scan(const std::string& collection, const Range& range) override {
        auto rows = range.field.empty() ? ScanByName(collection, range) : ScanByField(collection, range);
        std::vector<Document> documents;
        while (rows.Next()) documents.push_back({Join(collection, rows.Text(0)), rows.Text(1)});
        return documents;
    }

    std::vector<std::string> ExpiredPaths(int64_t now, int limit) override {
        auto rows = m_Db.Query("SELECT parent, name FROM documents WHERE expires_at <= $1 LIMIT $2", now, limit);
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

    /// A document that this transaction sees is updated, which clashes when another has changed or removed it
    /// meanwhile; one that it does not see is inserted, which clashes when another has inserted it meanwhile. (An
    /// upsert would bring back a document that another removed.)
    void Put(const Document& document, std::optional<int64_t> expiresAt) override {
        m_Prefetched.erase(document.path);
        const auto [parent, name] = Split(document.path);
        m_Db.Run(
            "WITH updated AS (UPDATE documents SET json = $4, expires_at = coalesce($3::bigint, expires_at) "
            "WHERE parent = $1 AND name = $2 RETURNING 1) "
            "INSERT INTO documents (parent, name, expires_at, json) SELECT $1, $2, $3, $4 "
            "WHERE NOT EXISTS (SELECT FROM updated)",
            parent, name, expiresAt, document.json);
    }

    bool WritesBesideOthers() const override { return true; }

    void Touch(const std::string& path) override {
        const auto [parent, name] = Split(path);
        m_Db.Run("UPDATE documents SET json = json WHERE parent = $1 AND name = $2", parent, name);
    }

    /// A row locked at `REPEATABLE READ` that another has changed since the view was taken fails the transaction.
    void Keep(const std::string& path) override {
        const auto [parent, name] = Split(path);
        m_Db.Run("SELECT FROM documents WHERE parent = $1 AND name = $2 FOR SHARE", parent, name);
    }

    void SetSortKeys(const std::string& path, const std::vector<SortKey>& keys) override {
        const auto [parent, name] = Split(path);
        m_Db.Run("DELETE FROM sort_keys WHERE parent = $1 AND name = $2", parent, name);
        for (const SortKey& key : keys) {
            m_Db.Run("INSERT INTO sort_keys VALUES ($1, $2, $3, $4)", parent, name, key.field, key.bytes);
        }
    }

    void Erase(const std::string& path) override {
        m_Prefetched.erase(path);
        const auto [parent, name] = Split(path);
        m_Db.Run("DELETE FROM documents WHERE parent = $1 AND name = $2", parent, name);
        SetSortKeys(path, {});
    }

    void Append(const LedgerEntry& entry) override {
        m_Db.Run("INSERT INTO ledger (uid, amount, balance, reason, time) VALUES ($1, $2, $3, $4, $5)", entry.uid,
                 entry.amount, entry.balance, entry.reason, entry.time);
    }

    std::optional<RememberedCall> FindAnswer(const std::string& uid, const std::string& key) override {
        auto rows = m_Db.Query("SELECT fingerprint, answer FROM answers WHERE uid = $1 AND key = $2", uid, key);
        return rows.Next() ? std::optional(RememberedCall{rows.Text(0), rows.Text(1)}) : std::nullopt;
    }

    void PutAnswer(const std::string& uid, const std::string& key, const RememberedCall& call,
                   std::optional<int64_t> expiresAt) override {
        m_Db.Run(
            "INSERT INTO answers VALUES ($1, $2, $3, $4, $5) ON CONFLICT (uid, key) "
            "DO UPDATE SET expires_at = excluded.expires_at, fingerprint = excluded.fingerprint, answer = "
            "excluded.answer",
            uid, key, expiresAt, call.fingerprint, call.answer);
    }

    void EraseAnswers(const std::string& uid) override { m_Db.Run("DELETE FROM answers WHERE uid = $1", uid); }

    int EraseExpiredAnswers(int64_t now, int limit) override {
        auto rows = m_Db.Query(
            "DELETE FROM answers WHERE (uid, key) IN (SELECT uid, key FROM answers WHERE expires_at <= $1 LIMIT $2) "
            "RETURNING 1",
            now, limit);
        int erased = 0;
        while (rows.Next()) ++erased;
        return erased;
    }

    // What was prefetched is for the one transaction.
    void BeginSavepoint() override {
        m_Prefetched.clear();
        m_Db.Run("SAVEPOINT work");
    }
    void RollBackToSavepoint() override {
        m_Prefetched.clear();
        m_Db.Run("ROLLBACK TO work");
    }
    void ReleaseSavepoint() override {
        m_Prefetched.clear();
        m_Db.Run("RELEASE work");
    }

    /// Only queues: the entry and the commit travel together.
    void AdvanceRevision(const std::function<std::string()>& journalEntry) override {
        PostgresJournal::Append(m_Db, journalEntry());
        m_Advanced = true;
    }

    bool HasAdvanced() const { return m_Advanced; }

private:
    postgres::Rows ScanByName(const std::string& collection, const Range& range) {
        const char* sql = range.backwards ? "SELECT name, json FROM documents WHERE parent = $1 "
                                            "AND name BETWEEN $2 AND $3 ORDER BY name DESC LIMIT $4"
                                          : "SELECT name, json FROM documents WHERE parent = $1 "
                                            "AND name BETWEEN $2 AND $3 ORDER BY name LIMIT $4";
        return m_Db.Query(sql, collection, NameBound(range.from), NameBound(range.to), range.limit);
    }

    postgres::Rows ScanByField(const std::string& collection, const Range& range) {
        const char* sql =
            range.backwards
                ? "SELECT name, (SELECT json FROM documents d WHERE d.parent = k.parent AND d.name = k.name) "
                  "FROM sort_keys k WHERE parent = $1 AND field = $2 AND bytes BETWEEN $3 AND $4 "
                  "ORDER BY bytes DESC, name DESC LIMIT $5"
                : "SELECT name, (SELECT json FROM documents d WHERE d.parent = k.parent AND d.name = k.name) "
                  "FROM sort_keys k WHERE parent = $1 AND field = $2 AND bytes BETWEEN $3 AND $4 "
                  "ORDER BY bytes, name LIMIT $5";
        return m_Db.Query(sql, collection, range.field, range.from, range.to, range.limit);
    }

    postgres::Connection& m_Db;
    RevisionOfViews* m_Views;
    int64_t m_Settled;
    bool m_Advanced = false;
    /// By path; none where there is no document.
    std::unordered_map<std::string, std::optional<std::string>> m_Prefetched;
};

class PostgresStore final : public Store {
public:
    PostgresStore(const std::string& url, IfMissing ifMissing, bool toRead)
        : m_Url(url),
          m_Writers([url] { return std::make_unique<postgres::Connection>(url); }),
          m_Readers([url] { return std::make_unique<postgres::Connection>(url); }),
          m_Views(m_Readers),
          m_Notifier(url) {
        Migrate(*m_Writers.Borrow(), ifMissing, toRead);
    }

    void Read(const std::function<void(StoreReader&)>& read) override {
        for (int run = 1;; ++run) {
            const std::shared_ptr<postgres::Connection> db = m_Readers.Borrow();
            Session session(*db, &m_Views);
            try {
                return void(db->InTransaction(postgres::kBeginReading, [&] { read(session); }));
            } catch (const ViewOutOfOrder&) {
                if (run == kMostReadRuns) throw StoreError("PostgreSQL: commits kept ending out of order");
            }
        }
    }

    int64_t Write(const std::function<void(StoreWriter&)>& write) override {
        const std::shared_ptr<postgres::Connection> db = m_Writers.Borrow();
        Session session(*db);
        // What the commit answers is the journal entry's revision.
        postgres::Rows committed = db->InTransaction("BEGIN ISOLATION LEVEL REPEATABLE READ", [&] {
            // A row that another writer holds is nearly always one that it changes, which fails this transaction when
            // it commits: so fail at once and run again, rather than wait and perhaps deadlock.
            db->Run("SET LOCAL lock_timeout = '20ms'");
            write(session);
        });
        if (!session.HasAdvanced() || !committed.Next()) return 0;
        m_Notifier.Committed();
        return committed.Integer(0);
    }

    int Writers() const override { return kWriters; }

    std::unique_ptr<Journal> OpenJournal(std::function<void()> onGrowth) override {
        return std::make_unique<PostgresJournal>(m_Url, std::move(onGrowth));
    }

private:
    std::string m_Url;
    ConnectionPool<postgres::Connection> m_Writers;
    ConnectionPool<postgres::Connection> m_Readers;
    RevisionOfViews m_Views;
    CommitNotifier m_Notifier;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& url, IfMissing ifMissing) {
    return std::make_unique<PostgresStore>(url, ifMissing, false);
}

std::unique_ptr<Store> OpenPostgresStoreToRead(const std::string& url) {
    return std::make_unique<PostgresStore>(url, IfMissing::Fail, true);
}

}  // namespace server
