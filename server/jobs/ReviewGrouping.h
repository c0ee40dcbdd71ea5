#pragma once

namespace server {

class JobRound;

/// Publishes the submitted reviews under "SurveyCenter", with a new "groupingTs". Every app then reloads what it has
/// cached, so this happens only when reviews have come in, and otherwise once a day for the votes and the scores.
void GroupReviews(JobRound& round);

}  // namespace server
