#include "server/money/CommitFeed.h"

#include "server/base/Log.h"
#include "server/live/LiveHub.h"

namespace server {

CommitFeed::CommitFeed(Store& store, LiveHub& live) : m_Live(live) {
    const std::lock_guard lock(m_Mutex);
    store.Read([&](StoreReader& view) { m_Published = view.Revision(); });
    m_Live.PublishedUpTo(m_Published);
    m_Journal = store.OpenJournal([this] { CatchUp(); });
}

CommitFeed::~CommitFeed() {
    // Its thread may be in CatchUp, or waiting to get in.
    std::unique_lock lock(m_Mutex);
    const std::unique_ptr<Journal> journal = std::move(m_Journal);
    lock.unlock();
}

void CommitFeed::Publish(Commit commit) {
    const std::lock_guard lock(m_Mutex);
    if (m_Journal && commit.revision != m_Published + 1) {
        // It is out already, or others came before it. Then its own notification brings them all.
        return;
    }
    m_Published = commit.revision;
    m_Live.Publish(std::move(commit));
}

void CommitFeed::CatchUp() {
    std::unique_lock lock(m_Mutex);
    // The journal lasts as long as its thread, which is this one.
    Journal* journal = m_Journal.get();
    if (!journal) return;
    const int64_t published = m_Published;
    // The journal may wait for commits under way, while the writers publish their own meanwhile.
    lock.unlock();
    const Journal::Tail tail = journal->After(published);
    lock.lock();
    if (!m_Journal) return;

    // A revision that is missing between two that are kept was never committed.
    if (tail.newest <= m_Published || tail.oldest <= m_Published + 1) {
        for (const Journal::Entry& entry : tail.entries) {
            if (entry.revision <= m_Published) continue;
            m_Published = entry.revision;
            m_Live.Publish(Commit::FromJournal(entry.revision, entry.text));
        }
    } else {
        Log("The journal no longer reaches back to the last commit seen; live clients have to listen again");
        m_Published = tail.newest;
        m_Live.DisconnectAll(m_Published);
    }
}

}  // namespace server
