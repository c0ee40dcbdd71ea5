#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <thread>

#include "server/Settings.h"
#include "server/money/Commit.h"

namespace server {

/// The threads that write, one for each writer that the store allows at once. Transactions that arrive while a thread
/// is busy share its next commit. Each writing thread has a finishing thread, which answers and publishes its commits
/// once they are durable, while the writer goes on with the next.
class Committer {
public:
    using Work = std::function<void(Transaction&)>;
    /// Gets null once the work is durable, or else why it was undone. It runs on a finishing thread.
    using Done = std::function<void(std::exception_ptr)>;

    Committer(Store& store, const Settings& settings, std::function<void(Commit)> publish);
    ~Committer() { Stop(); }

    /// Work with the same key, such as a user's id, goes to the same thread in the order given, so that it never
    /// clashes with itself. Work without one goes to any.
    void Submit(Work work, Done done, std::string_view key = {});
    /// Commits what is waiting. Later work fails.
    void Stop();

private:
    struct Entry {
        Work work;
        Done done;
        std::exception_ptr error;
    };

    /// A commit and the transactions that it answers, or a batch that failed.
    struct Committed {
        Commit commit;
        std::vector<Entry> entries;
    };

    struct Lane {
        explicit Lane(RandomSource::Filler fill) : random(std::move(fill)) {}

        RandomSource random;
        std::deque<Entry> waiting;
        std::condition_variable changed;
        std::thread thread;

        std::deque<Committed> finishing;  // in the order of their commits
        bool ended = false;               // the writing thread has committed all that it will
        std::condition_variable committed;
        std::thread finisher;
    };

    std::vector<Entry> TakeBatch(Lane& lane);
    void RunBatch(Lane& lane, std::span<Entry> batch, int run = 1);
    void RunEntry(Lane& lane, StoreWriter& store, Entry& entry, Commit& commit);
    void Finish(Lane& lane);

    Store& m_Store;
    const Settings& m_Settings;
    std::function<void(Commit)> m_Publish;

    std::mutex m_Mutex;
    std::mutex m_RandomMutex;
    std::mutex m_Clashed;
    std::deque<Lane> m_Lanes;
    size_t m_NextLane = 0;
    bool m_Stopping = false;
};

}  // namespace server
