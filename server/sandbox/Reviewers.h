#pragma once

#include "server/http/Message.h"

namespace server {

struct Backend;
class JobRound;

/// Submits the reviews that wait in "Private/SandboxReviews", each dated `hoursAgo`, so that a new sandbox has fresh
/// ones. Those without a country are from the server's default one.
void SubmitDemoReviews(JobRound& round);

/// The survey service, which has one survey under every address.
Response ServeSurvey(Backend& backend, const Request& request);
/// The page on which a survey ends.
Response ServeSurveyEnd(Backend& backend, const Request& request);

}  // namespace server
