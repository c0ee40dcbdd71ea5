#include "server/jobs/Jobs.h"

#include "server/jobs/Housekeeping.h"

namespace server {

using namespace std::chrono_literals;

const std::vector<Job>& AllJobs() {
    static const std::vector<Job> jobs = {
        {"pruneExpired", 60s, PruneExpired},
        {"resumeReservations", 5s, ResumeReservations},
    };
    return jobs;
}

}  // namespace server
