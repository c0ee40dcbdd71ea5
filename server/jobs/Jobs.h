#pragma once

#include <chrono>
#include <vector>

namespace server {

struct Backend;

/// Work that no request asks for. It runs before the server takes its first request, and then at its interval.
///
/// Every process runs every job. So a job finds what is due and marks it done in one transaction, and keeps no state
/// of its own; it then also catches up after downtime.
struct Job {
    const char* name;
    std::chrono::seconds interval;
    void (*run)(Backend&);
    bool sandboxOnly = false;
};

const std::vector<Job>& AllJobs();

}  // namespace server
