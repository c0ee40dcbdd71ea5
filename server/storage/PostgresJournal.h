#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/storage/Postgres.h"
#include "server/storage/Store.h"

namespace server {

/// The commits of the last two minutes. A notification tells every process that there is a new one.
///
/// Revisions are drawn without a lock, so a commit may become visible before one with an earlier revision has ended.
/// A reader that sees a revision missing below a visible one therefore waits for the commits that were under way, and
/// only a revision that is missing after that is the gap of a failed commit.
class PostgresJournal final : public Journal {
public:
    PostgresJournal(const std::string& url, std::function<void()> onGrowth);

    /// Queues the entry inside the transaction that it describes, as its last statement before COMMIT. Its revision is
    /// the last row that the pipeline answers.
    static void Append(postgres::Connection& db, const std::string& entry);

    /// Runs `read` in a read-only transaction that sees the outcome of every commit that had drawn a revision when this
    /// was called. Throws StoreError when one of them does not end in time.
    static void ReadOnceCommitsUnderWayHaveEnded(postgres::Connection& db, const std::function<void()>& read);
    /// Waits, on an open connection, until every commit that had drawn a revision when this was called has ended;
    /// false when one of them does not end in time.
    static bool AwaitCommitsUnderWay(postgres::Connection& db);

    Tail After(int64_t revision) override;

private:
    Tail ReadTail(int64_t revision);
    void Watch(std::stop_token stop);
    void Prune();

    postgres::Connection m_Reader;
    postgres::Connection m_Listener;
    std::function<void()> m_OnGrowth;
    std::jthread m_Thread;
};

/// Tells the other processes, and this one's journal, that there are new commits. It sends from a connection of its
/// own, outside any writing transaction, so that no commit waits for the lock that a notification takes. One
/// notification covers all the commits that came before it was sent.
class CommitNotifier {
public:
    explicit CommitNotifier(const std::string& url);

    /// For a commit that has become visible.
    void Committed();

private:
    void Run(std::stop_token stop);

    postgres::Connection m_Db;
    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    bool m_Pending = false;
    std::jthread m_Thread;
};

}  // namespace server
