#pragma once

// Reviews as they were submitted and voted on. Users see them once jobs/ReviewGrouping.h has published them.

#include "core/records/Reviews.h"
#include "server/calls/Function.h"
#include "server/postbacks/Postback.h"

namespace server {

/// By group, then by id.
inline constexpr char kSubmittedReviews[] = "Private/Reviews";
/// How many there have been, by which the grouping notices new ones.
inline constexpr char kSubmissionCount[] = "Private/ReviewCenter/submitted";
/// What users read, by group and id, as of the last grouping.
inline constexpr char kPublishedReviews[] = "SurveyCenter/GroupedSubmissions";
/// When reviews were last published. The apps keep what they read until it changes.
inline constexpr char kGroupingStamp[] = "SurveyCenter/groupingTs";

/// Files the review in the group of its offer, and answers where. Throws a 400 for one that cannot be published.
Path StoreReview(Transaction& tx, ReviewComment review);

/// The survey service's postback: `{id, uid}` and the fields of a review.
void SubmitReview(Postback& postback);

/// "voteReview": `{groupName, reviewId, vote}`, where the vote is 1, -1, or 0 to take it back.
json::object VoteReview(Call& call);

/// For a removal: the user's reviews, waiting or published, keep their words under no name, and the apps read them
/// again.
void ForgetReviews(Transaction& tx, const QString& uid);

}  // namespace server
