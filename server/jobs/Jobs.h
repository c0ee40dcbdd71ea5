#pragma once

#include <chrono>
#include <vector>

namespace server {

struct Backend;
class JobRound;

/// Work that no request asks for. It runs before the server takes its first request, and then at its interval.
///
/// Every process runs every job. So a job finds what is due and does it in one transaction of its round, and keeps no
/// state of its own; it then also catches up after downtime. The round's transactions write the job's own document
/// along with what they change, so that two processes' rounds clash and one of them runs again after the other: it
/// then finds done what the other did. (See JobRound.)
struct Job {
    const char* name;
    std::chrono::seconds interval;
    void (*run)(JobRound&);
    bool sandboxOnly = false;
};

const std::vector<Job>& AllJobs();

}  // namespace server
