#pragma once

#include "server/Backend.h"
#include "server/jobs/Jobs.h"

namespace server {

/// What one round of a job works with. It reaches the backend only to read: every transaction of the round goes
/// through Write, which has it write the job's document, `System/Jobs/{name}`, whenever it changes anything. So a
/// round that decides on what it reads, such as a restock on the stock it counts, clashes with the same job's round
/// on another process however little the two share, and cannot do twice what is due once.
class JobRound {
public:
    JobRound(Backend& backend, const Job& job)
        : backend(backend), reservations(backend.reservations), m_Backend(backend), m_Job(job) {}

    /// Runs `work(Transaction&)` as Backend::Write does.
    template <class Work>
    auto Write(const Work& work) {
        return m_Backend.Write([&](Transaction& tx) {
            tx.WriteAlongWithChanges(Path("System/Jobs") / m_Job.name);
            return work(tx);
        });
    }

    template <class Reader>
    auto Read(const Reader& read) {
        return m_Backend.Read(read);
    }

    const Backend& backend;
    Reservations& reservations;

private:
    Backend& m_Backend;
    const Job& m_Job;
};

}  // namespace server
