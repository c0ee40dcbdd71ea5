#pragma once

#include <mutex>

#include "server/money/Commit.h"

namespace server {

class LiveHub;

/// Tells the live connections of every commit, once and in order, whichever process made it.
class CommitFeed {
public:
    CommitFeed(Store& store, LiveHub& live);
    ~CommitFeed();

    /// A commit of this process.
    void Publish(Commit commit);

private:
    void CatchUp();

    LiveHub& m_Live;
    std::mutex m_Mutex;
    int64_t m_Published = 0;             // a revision
    std::unique_ptr<Journal> m_Journal;  // null when no other process can write
};

}  // namespace server
