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

/// The threads that write, one for each writer that the store allows at once. Transactions that arrive while the disk
/// is busy share the next commit of their thread.
class Committer {
public:
    using Work = std::function<void(Transaction&)>;
    /// Gets null once the work is durable, or else why it was undone. It runs on a writing thread.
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

    struct Lane {
        explicit Lane(RandomSource::Filler fill) : random(std::move(fill)) {}

        RandomSource random;
        std::deque<Entry> waiting;
        std::condition_variable changed;
        std::thread thread;
    };

    std::vector<Entry> TakeBatch(Lane& lane);
    void RunBatch(Lane& lane, std::span<Entry> batch, int run = 1);
    void RunEntry(Lane& lane, StoreWriter& store, Entry& entry, Commit& commit);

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
