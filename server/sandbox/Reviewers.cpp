/*
 * Fills a new sandbox with reviews and serves the static pages that play the survey service. The
 * waiting list is stored and removed in one transaction, so a failure leaves it whole for the next
 * round.
 */
#include "server/sandbox/Reviewers.h"

#include "server/functions/ReviewSubmissions.h"
#include "server/jobs/JobRound.h"
#include "server/sandbox/StaticFiles.h"

namespace server {

void SubmitDemoReviews(JobRound& round) {
    const Path waiting = "Private/SandboxReviews/waiting";
    // Rounds with nothing waiting end here, without a write transaction.
    if (!round.Read([&](TreeReader& tree) { return tree.Exists(waiting); })) return;
    round.Write([&](Transaction& tx) {
        for (const json::object& entry : FromJson<std::vector<json::object>>(tx.Get(waiting))) {
            auto review = FromJson<ReviewComment>(entry);
            // The clamp keeps dates out of the future and the product within an int: at most
            // 360,000,000 seconds.
            review.ts = tx.Now() - 3600 * std::clamp(Field(entry, "hoursAgo", 0), 0, 100'000);
            if (review.country.isEmpty()) review.country = ToQString(round.backend.settings.defaultCountry);
            StoreReview(tx, std::move(review));
        }
        tx.Remove(waiting);
    });
}

Response ServeSurvey(Backend& backend, const Request&) {
    return ServeStaticFile(backend, {.captures = {"community", "survey.html"}});
}

Response ServeSurveyEnd(Backend& backend, const Request&) {
    return ServeStaticFile(backend, {.captures = {"community", "endReview.html"}});
}

}  // namespace server
