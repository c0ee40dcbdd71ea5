/*
 * Runs the jobs, first all in a row on request and then each at its own interval.
 */
#include "server/jobs/Scheduler.h"

#include "server/base/Log.h"
#include "server/jobs/JobRound.h"

namespace server {

void Scheduler::RunAll() {
    for (const Job& job : AllJobs()) Run(job);
}

void Scheduler::RunPeriodically() {
    for (const Job& job : AllJobs()) Schedule(job);
}

void Scheduler::Run(const Job& job) {
    if (job.sandboxOnly && !m_Backend.settings.sandbox) return;
    // RunAll uses the caller's thread, so it could otherwise overlap with a periodic run.
    const std::lock_guard lock(m_Running);
    try {
        JobRound round(m_Backend, job);
        job.run(round);
    } catch (...) {
        Log(std::string("The job ") + job.name + " failed: " + Describe(std::current_exception()));
    }
}

void Scheduler::Schedule(const Job& job) {
    m_Thread.PostAfter(job.interval, [this, &job] {
        // The next wait begins after the run: 3 seconds of work at a 5 second interval start about
        // 8 seconds apart.
        Run(job);
        Schedule(job);
    });
}

}  // namespace server
