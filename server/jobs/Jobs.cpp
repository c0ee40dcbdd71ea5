/*
 * Holds the table of jobs that the scheduler works through, with their intervals and whether they
 * belong to the sandbox alone.
 */
#include "server/jobs/Jobs.h"

#include "server/jobs/Housekeeping.h"
#include "server/jobs/RaffleDraws.h"
#include "server/jobs/ReviewGrouping.h"
#include "server/sandbox/ItemSupplier.h"
#include "server/sandbox/MarketSupplier.h"
#include "server/sandbox/RafflePlayers.h"
#include "server/sandbox/Reviewers.h"

namespace server {

using namespace std::chrono_literals;

const std::vector<Job>& AllJobs() {
    // The scheduler's delayed tasks keep references to these entries, so the list must live on
    // unchanged. RunAll follows this order: enterRaffles, for example, comes before runRaffles.
    static const std::vector<Job> jobs = {
        {"pruneExpired", 60s, PruneExpired},
        {.name = "submitDemoReviews", .interval = 60s, .run = SubmitDemoReviews, .sandboxOnly = true},
        {"groupReviews", 60s, GroupReviews},
        {"resumeReservations", 5s, ResumeReservations},
        {.name = "enterRaffles", .interval = 60s, .run = EnterRaffles, .sandboxOnly = true},
        {"runRaffles", 5s, RunRaffles},
        {.name = "restockItems", .interval = 10s, .run = RestockItems, .sandboxOnly = true},
        {.name = "restockMarket", .interval = 600s, .run = RestockMarket, .sandboxOnly = true},
    };
    return jobs;
}

}  // namespace server
