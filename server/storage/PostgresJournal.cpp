#include "server/storage/PostgresJournal.h"

#include <algorithm>

#include "server/base/Errors.h"
#include "server/base/Log.h"
#include "server/base/ThreadName.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// How soon the thread sees that it should stop, and how soon it tries a lost connection again.
constexpr auto kPause = 100ms;
constexpr auto kPruneEvery = 30s;
constexpr auto kLookWithoutNotification = 1s;
/// A commit takes a few milliseconds; one that has not ended after this is stuck, and is waited for again later.
constexpr auto kLongestWait = 5s;

/// Held, shared, by each writer from before it draws a revision until it has ended, so that readers can tell which
/// transactions are committing. It is named after the schema, so deployments may share a database.
constexpr char kTakeDrawLock[] = "SELECT pg_advisory_xact_lock_shared(hashtext('morvint ' || current_schema()), 1)";

/// Whether a revision after `revision` is missing below one that is there.
bool HasHole(const Journal::Tail& tail, int64_t revision) {
    for (const Journal::Entry& entry : tail.entries) {
        if (entry.revision != ++revision) return true;
    }
    return false;
}

}  // namespace

PostgresJournal::PostgresJournal(const std::string& url, std::function<void()> onGrowth)
    : m_Reader(url),
      m_Listener(url),
      m_OnGrowth(std::move(onGrowth)),
      m_Thread(std::bind_front(&PostgresJournal::Watch, this)) {}

void PostgresJournal::Append(postgres::Connection& db, const std::string& entry) {
    // The transaction shows that it commits, and takes its id, before it draws the revision: so a reader who finds
    // the revision missing below a later one knows that its writer is among the commits under way (see After).
    db.Run(kTakeDrawLock);
    db.Run("SELECT pg_current_xact_id()");
    // Dated as it is drawn, rather than as of the transaction's start, so that the prune keeps two minutes of what
    // readers may not have seen yet after a long transaction.
    db.Run(
        "INSERT INTO journal (revision, made, entry) VALUES (nextval('revisions'), clock_timestamp(), $1) "
        "RETURNING revision",
        entry);
}

void PostgresJournal::ReadOnceCommitsUnderWayHaveEnded(postgres::Connection& db, const std::function<void()>& read) {
    db.Open();
    if (!AwaitCommitsUnderWay(db)) throw StoreError("PostgreSQL: a commit under way did not end in time");
    db.InTransaction(postgres::kBeginReading, read);
}

bool PostgresJournal::AwaitCommitsUnderWay(postgres::Connection& db) {
    // An id drawn now follows the id of every commit under way; the statement's own transaction ends at once.
    const int64_t drawn = db.QueryInteger("SELECT pg_current_xact_id()::text::bigint");
    const auto giveUpAt = Clock::now() + kLongestWait;
    for (auto pause = 1ms;; pause = std::min(pause * 2, 16ms)) {
        // A transaction loses its id here as it becomes visible, before it lets go of its locks, so the read, whose
        // snapshot is taken after, sees how each ended.
        auto rows = db.Query(
            "SELECT count(*) FROM pg_locks l JOIN pg_stat_activity a USING (pid) WHERE l.locktype = 'advisory' "
            "AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
            "AND l.classid = hashtext('morvint ' || current_schema())::oid AND l.objid = 1 AND l.objsubid = 2 "
            "AND age(a.backend_xid) >= age($1::text::xid8::xid)",
            drawn);
        if (rows.Next() && rows.Integer(0) == 0) return true;
        if (Clock::now() > giveUpAt) return false;
        std::this_thread::sleep_for(pause);
    }
}

// A revision r that is missing while r + 1 is visible may belong to a commit that has not ended yet. Its writer took
// the draw lock and its id before it drew r, r was drawn before r + 1, and r + 1 committed before this read began: so
// that writer is one of the commits under way when the read has ended, or it has ended already. Once those have all
// ended, a second read sees r if it was committed, and what is still missing then is a gap for good. Revisions after
// the first read's newest are left for the next call, as their writers need not have been among those waited for;
// each of their commits is followed by a notification that has not come yet.
Journal::Tail PostgresJournal::After(int64_t revision) {
    Tail tail;
    m_Reader.InTransaction(postgres::kBeginReading, [&] { tail = ReadTail(revision); });
    if (!HasHole(tail, revision)) return tail;

    const int64_t newest = tail.entries.back().revision;
    ReadOnceCommitsUnderWayHaveEnded(m_Reader, [&] { tail = ReadTail(revision); });
    std::erase_if(tail.entries, [&](const Entry& entry) { return entry.revision > newest; });
    tail.newest = std::min(tail.newest, newest);
    return tail;
}

Journal::Tail PostgresJournal::ReadTail(int64_t revision) {
    Tail tail;
    tail.oldest = m_Reader.QueryInteger("SELECT coalesce(min(revision), 0) FROM journal");
    tail.newest = m_Reader.QueryInteger("SELECT coalesce(max(revision), 0) FROM journal");
    auto rows = m_Reader.Query("SELECT revision, entry FROM journal WHERE revision > $1 ORDER BY revision", revision);
    while (rows.Next()) tail.entries.push_back({rows.Integer(0), rows.Text(1)});
    return tail;
}

void PostgresJournal::Watch(std::stop_token stop) {
    for (bool wasListening = true; !stop.stop_requested();) {
        try {
            m_Listener.Open();
            m_Listener.RunScript("DO $$ BEGIN EXECUTE format('LISTEN %I', current_schema()); END $$");
            m_OnGrowth();  // for what was committed while nobody listened
            wasListening = true;
            for (auto pruneAt = Clock::now() + kPruneEvery, lookAt = Clock::now(); !stop.stop_requested();) {
                // A process may stop between a commit and its notification, so the journal is read now and then
                // without one too.
                if (m_Listener.AwaitNotification(kPause) || Clock::now() >= lookAt) {
                    m_OnGrowth();
                    lookAt = Clock::now() + kLookWithoutNotification;
                }
                if (Clock::now() < pruneAt) continue;
                Prune();
                pruneAt = Clock::now() + kPruneEvery;
            }
        } catch (const StoreError& error) {
            if (std::exchange(wasListening, false)) Log(std::string("Following the journal failed: ") + error.what());
            std::this_thread::sleep_for(kPause);
        }
    }
}

// Readers take what lies before the oldest entry as pruned, and look for holes only after it. So the prune waits for
// the commits under way first: every revision below an entry drawn two minutes ago was drawn before them, so once they
// have ended each is in the journal or a gap for good, and no commit is still to come in the stretch that it removes.
// A commit that is stuck holds the prune back until it ends.
void PostgresJournal::Prune() {
    if (!AwaitCommitsUnderWay(m_Listener)) return;
    // The newest of those entries stays, for the revision.
    m_Listener.RunScript(
        "DELETE FROM journal WHERE revision < "
        "(SELECT max(revision) FROM journal WHERE made < now() - interval '2 minutes')");
}

CommitNotifier::CommitNotifier(const std::string& url)
    : m_Db(url), m_Thread(std::bind_front(&CommitNotifier::Run, this)) {}

void CommitNotifier::Committed() {
    const std::lock_guard lock(m_Mutex);
    m_Pending = true;
    m_Changed.notify_one();
}

void CommitNotifier::Run(std::stop_token stop) {
    NameThisThread("notifier");
    std::unique_lock lock(m_Mutex);
    for (bool wasSending = true; m_Changed.wait(lock, stop, [this] { return m_Pending; });) {
        m_Pending = false;
        lock.unlock();
        try {
            m_Db.Open();
            m_Db.RunScript("SELECT pg_notify(current_schema(), '')");
            wasSending = true;
        } catch (const StoreError& error) {
            if (std::exchange(wasSending, false)) Log(std::string("Telling of new commits failed: ") + error.what());
            Committed();
            std::this_thread::sleep_for(kPause);
        }
        lock.lock();
    }
}

}  // namespace server
