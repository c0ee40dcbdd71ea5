#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "server/Settings.h"
#include "server/money/Commit.h"

namespace server {

/// The one thread that writes. Transactions that arrive while the disk is busy share the next commit.
class Committer {
public:
    using Work = std::function<void(Transaction&)>;
    /// Gets null once the work is durable, or else why it was undone. It runs on the writing thread.
    using Done = std::function<void(std::exception_ptr)>;

    Committer(Store& store, const Settings& settings, std::function<void(Commit)> publish);
    ~Committer() { Stop(); }

    void Submit(Work work, Done done);
    /// Commits what is waiting. Later work fails.
    void Stop();

private:
    struct Entry {
        Work work;
        Done done;
        std::exception_ptr error;
    };

    std::vector<Entry> TakeBatch();
    void RunBatch(std::vector<Entry>& batch);
    void RunEntry(StoreWriter& store, Entry& entry, Commit& commit);

    Store& m_Store;
    const Settings& m_Settings;
    RandomSource m_Random;
    std::function<void(Commit)> m_Publish;

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<Entry> m_Waiting;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace server
