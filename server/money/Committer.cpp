#include "server/money/Committer.h"

#include "server/base/Log.h"
#include "server/base/ThreadName.h"

namespace server {
namespace {

constexpr size_t kLargestBatch = 256;

}  // namespace

Committer::Committer(Store& store, const Settings& settings, std::function<void(Commit)> publish)
    : m_Store(store), m_Settings(settings), m_Random(settings.random), m_Publish(std::move(publish)) {
    m_Thread = std::thread([this] {
        NameThisThread("writer");
        for (auto batch = TakeBatch(); !batch.empty(); batch = TakeBatch()) RunBatch(batch);
    });
}

void Committer::Submit(Work work, Done done) {
    std::unique_lock lock(m_Mutex);
    if (m_Stopping) {
        lock.unlock();
        return done(std::make_exception_ptr(Unavailable("The server is stopping")));
    }
    m_Waiting.push_back({std::move(work), std::move(done)});
    m_Changed.notify_one();
}

void Committer::Stop() {
    {
        const std::lock_guard lock(m_Mutex);
        m_Stopping = true;
        m_Changed.notify_one();
    }
    if (m_Thread.joinable()) m_Thread.join();
}

std::vector<Committer::Entry> Committer::TakeBatch() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Stopping || !m_Waiting.empty(); });
    std::vector<Entry> batch;
    for (; !m_Waiting.empty() && batch.size() < kLargestBatch; m_Waiting.pop_front()) {
        batch.push_back(std::move(m_Waiting.front()));
    }
    return batch;
}

void Committer::RunBatch(std::vector<Entry>& batch) {
    Commit commit;
    try {
        m_Store.Write([&](StoreWriter& store) {
            for (Entry& entry : batch) RunEntry(store, entry, commit);
            if (!commit.transactions.empty())
                commit.revision = store.AdvanceRevision([&] { return commit.ToJournal(); });
        });
    } catch (...) {
        // Even a refusal may rest on an earlier transaction of the batch, so none of the outcomes stands.
        for (Entry& entry : batch) entry.error = std::current_exception();
        commit = {};
    }

    if (!commit.transactions.empty()) m_Publish(std::move(commit));
    for (Entry& entry : std::exchange(batch, {})) {
        try {
            entry.done(entry.error);
        } catch (...) {
            Log("Answering a transaction failed: " + Describe(std::current_exception()));
        }
    }
}

void Committer::RunEntry(StoreWriter& store, Entry& entry, Commit& commit) {
    store.BeginSavepoint();
    try {
        Transaction tx(store, m_Random, m_Settings.clock());
        entry.work(tx);
        Effects effects = tx.Finish();
        if (!effects.changes.empty() || !effects.pushes.empty()) commit.transactions.push_back(std::move(effects));
    } catch (const StoreError&) {
        throw;
    } catch (...) {
        entry.error = std::current_exception();
        store.RollBackToSavepoint();
    }
    store.ReleaseSavepoint();
}

}  // namespace server
