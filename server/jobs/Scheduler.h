#pragma once

#include <mutex>

#include "server/base/TaskPool.h"
#include "server/jobs/Jobs.h"

namespace server {

/// Runs the jobs, one at a time. A job that fails is logged, and runs again at its next turn.
class Scheduler {
public:
    explicit Scheduler(Backend& backend) : m_Backend(backend) {}

    /// Runs each job once, on the calling thread.
    void RunAll();
    void RunPeriodically();

private:
    void Run(const Job& job);
    void Schedule(const Job& job);

    Backend& m_Backend;
    std::mutex m_Running;
    TaskPool m_Thread{1, "jobs"};
};

}  // namespace server
