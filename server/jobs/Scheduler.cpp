#include "server/jobs/Scheduler.h"

#include "server/Backend.h"
#include "server/base/Log.h"

namespace server {

void Scheduler::RunAll() {
    for (const Job& job : AllJobs()) Run(job);
}

void Scheduler::RunPeriodically() {
    for (const Job& job : AllJobs()) Schedule(job);
}

void Scheduler::Run(const Job& job) {
    if (job.sandboxOnly && !m_Backend.settings.sandbox) return;
    const std::lock_guard lock(m_Running);
    try {
        job.run(m_Backend);
    } catch (...) {
        Log(std::string("The job ") + job.name + " failed: " + Describe(std::current_exception()));
    }
}

void Scheduler::Schedule(const Job& job) {
    m_Thread.PostAfter(job.interval, [this, &job] {
        Run(job);
        Schedule(job);
    });
}

}  // namespace server
