#include "server/money/Committer.h"

#include "server/base/Log.h"
#include "server/base/ThreadName.h"

namespace server {
namespace {

constexpr size_t kLargestBatch = 256;
/// A transaction that keeps clashing with others is answered with a 503 after this many runs.
constexpr int kMostRuns = 24;

}  // namespace

Committer::Committer(Store& store, const Settings& settings, std::function<void(Commit)> publish)
    : m_Store(store), m_Settings(settings), m_Publish(std::move(publish)) {
    // The settings' source of bytes is asked by one thread at a time.
    const auto fill = [this](std::span<unsigned char> bytes) {
        const std::lock_guard lock(m_RandomMutex);
        m_Settings.random(bytes);
    };
    for (int count = std::max(1, store.Writers()); std::ssize(m_Lanes) < count;) m_Lanes.emplace_back(fill);
    for (Lane& lane : m_Lanes) {
        lane.thread = std::thread([this, &lane] {
            NameThisThread("writer");
            for (auto batch = TakeBatch(lane); !batch.empty(); batch = TakeBatch(lane)) RunBatch(lane, batch);
            const std::lock_guard lock(m_Mutex);
            lane.ended = true;
            lane.committed.notify_one();
        });
        lane.finisher = std::thread([this, &lane] {
            NameThisThread("finisher");
            Finish(lane);
        });
    }
}

void Committer::Submit(Work work, Done done, std::string_view key) {
    std::unique_lock lock(m_Mutex);
    if (m_Stopping) {
        lock.unlock();
        return done(std::make_exception_ptr(Unavailable("The server is stopping")));
    }
    const size_t lane = key.empty() ? m_NextLane++ : std::hash<std::string_view>()(key);
    Lane& chosen = m_Lanes[lane % m_Lanes.size()];
    chosen.waiting.push_back({std::move(work), std::move(done)});
    chosen.changed.notify_one();
}

void Committer::Stop() {
    {
        const std::lock_guard lock(m_Mutex);
        m_Stopping = true;
        for (Lane& lane : m_Lanes) lane.changed.notify_one();
    }
    for (Lane& lane : m_Lanes) {
        if (lane.thread.joinable()) lane.thread.join();
        if (lane.finisher.joinable()) lane.finisher.join();
    }
}

std::vector<Committer::Entry> Committer::TakeBatch(Lane& lane) {
    std::unique_lock lock(m_Mutex);
    lane.changed.wait(lock, [&] { return m_Stopping || !lane.waiting.empty(); });
    std::vector<Entry> batch;
    for (; !lane.waiting.empty() && batch.size() < kLargestBatch; lane.waiting.pop_front()) {
        batch.push_back(std::move(lane.waiting.front()));
    }
    return batch;
}

/// A batch that clashed with another writer runs again in halves, so that what clashes ends up alone and the rest
/// gets through; alone, it runs again after a pause that grows with each clash.
void Committer::RunBatch(Lane& lane, std::span<Entry> batch, int run) {
    Commit commit;
    try {
        // Runs after a clash take turns, so that those of this process do not clash with each other again.
        std::unique_lock turn(m_Clashed, std::defer_lock);
        if (run > 1) turn.lock();
        commit.revision = m_Store.Write([&](StoreWriter& store) {
            for (Entry& entry : batch) RunEntry(lane, store, entry, commit);
            if (!commit.transactions.empty()) store.AdvanceRevision([&] { return commit.ToJournal(); });
        });
    } catch (const StoreConflict& conflict) {
        for (Entry& entry : batch) entry.error = nullptr;
        if (batch.size() > 1) {
            RunBatch(lane, batch.first(batch.size() / 2), run);
            RunBatch(lane, batch.subspan(batch.size() / 2), run);
            return;
        }
        if (run < kMostRuns) {
            std::this_thread::sleep_for(std::chrono::microseconds(lane.random.Below(1000u << std::min(run, 6))));
            return RunBatch(lane, batch, run + 1);
        }
        Log(std::string("A transaction kept clashing with others: ") + conflict.what());
        batch.front().error = std::make_exception_ptr(Unavailable("Too many writers changed the same data at once"));
        commit = {};
    } catch (...) {
        // Even a refusal may rest on an earlier transaction of the batch, so none of the outcomes stands.
        for (Entry& entry : batch) entry.error = std::current_exception();
        commit = {};
    }

    const std::lock_guard lock(m_Mutex);
    lane.finishing.push_back(
        {std::move(commit), {std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end())}});
    lane.committed.notify_one();
}

/// Answers what the lane committed, once it is durable. One wait for the disk covers all that was committed before it.
/// Answers keep the order of the commits, since each may rest on those before it.
void Committer::Finish(Lane& lane) {
    for (;;) {
        std::unique_lock lock(m_Mutex);
        lane.committed.wait(lock, [&] { return lane.ended || !lane.finishing.empty(); });
        if (lane.finishing.empty()) return;
        std::deque<Committed> finished = std::exchange(lane.finishing, {});
        lock.unlock();

        std::exception_ptr lost;
        try {
            m_Store.AwaitDurable();
        } catch (...) {
            lost = std::current_exception();
        }
        for (Committed& committed : finished) {
            if (!lost && std::ranges::any_of(committed.commit.transactions, &Effects::forgetsRemoved))
                m_Store.ForgetRemoved();
            if (!committed.commit.transactions.empty() && !lost) m_Publish(std::move(committed.commit));
            for (Entry& entry : committed.entries) {
                try {
                    // An answer without changes of its own may rest on what was lost.
                    std::exchange(entry.done, {})(entry.error ? entry.error : lost);
                } catch (...) {
                    Log("Answering a transaction failed: " + Describe(std::current_exception()));
                }
            }
        }
    }
}

void Committer::RunEntry(Lane& lane, StoreWriter& store, Entry& entry, Commit& commit) {
    entry.error = nullptr;
    store.BeginSavepoint();
    try {
        Transaction tx(store, lane.random, m_Settings.clock());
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
