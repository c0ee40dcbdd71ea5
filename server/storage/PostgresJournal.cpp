#include "server/storage/PostgresJournal.h"

#include "server/base/Errors.h"
#include "server/base/Log.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// How soon the thread sees that it should stop, and how soon it tries a lost connection again.
constexpr auto kPause = 100ms;
constexpr auto kPruneEvery = 30s;

}  // namespace

PostgresJournal::PostgresJournal(const std::string& url, std::function<void()> onGrowth)
    : m_Reader(url),
      m_Listener(url),
      m_OnGrowth(std::move(onGrowth)),
      m_Thread(std::bind_front(&PostgresJournal::Watch, this)) {}

void PostgresJournal::Append(postgres::Connection& db, const std::string& entry) {
    // A revision that is drawn and then not committed is a gap, which readers pass over: the commit lock lets no later
    // revision commit before this transaction has ended either way.
    db.Run("SELECT pg_notify(current_schema(), '')");
    db.Run("INSERT INTO journal (revision, entry) VALUES (nextval('revisions'), $1) RETURNING revision", entry);
}

Journal::Tail PostgresJournal::After(int64_t revision) {
    Tail tail;
    m_Reader.InTransaction("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", [&] {
        tail.oldest = m_Reader.QueryInteger("SELECT coalesce(min(revision), 0) FROM journal");
        tail.newest = m_Reader.QueryInteger("SELECT coalesce(max(revision), 0) FROM journal");
        auto rows =
            m_Reader.Query("SELECT revision, entry FROM journal WHERE revision > $1 ORDER BY revision", revision);
        while (rows.Next()) tail.entries.push_back({rows.Integer(0), rows.Text(1)});
    });
    return tail;
}

void PostgresJournal::Watch(std::stop_token stop) {
    for (bool wasListening = true; !stop.stop_requested();) {
        try {
            m_Listener.Open();
            m_Listener.RunScript("DO $$ BEGIN EXECUTE format('LISTEN %I', current_schema()); END $$");
            m_OnGrowth();  // for what was committed while nobody listened
            wasListening = true;
            for (auto pruneAt = Clock::now() + kPruneEvery; !stop.stop_requested();) {
                if (m_Listener.AwaitNotification(kPause)) m_OnGrowth();
                if (Clock::now() < pruneAt) continue;
                // The newest entry stays, for the revision.
                m_Listener.RunScript(
                    "DELETE FROM journal WHERE revision < "
                    "(SELECT max(revision) FROM journal WHERE made < now() - interval '2 minutes')");
                pruneAt = Clock::now() + kPruneEvery;
            }
        } catch (const StoreError& error) {
            if (std::exchange(wasListening, false)) Log(std::string("Following the journal failed: ") + error.what());
            std::this_thread::sleep_for(kPause);
        }
    }
}

}  // namespace server
