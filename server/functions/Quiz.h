#pragma once

#include "server/calls/Function.h"

namespace server {

struct QuizProgress {
    int day = 0;  // since the epoch
    int milestones = 0;
};
BOOST_DESCRIBE_STRUCT(QuizProgress, (), (day, milestones))

/// Answers `{config}`: the edition's questions, encrypted with the quiz key.
json::object GetQuizConfig(Call& call);

/// `{progress}`: pays milestone 1, 2 or 3, each once per UTC day and in that order. Answers `{acquiredReward}`, and for
/// the last also `otherReward1` to `otherReward3`.
json::object ReportQuiz(Call& call);

/// The milestones that the user was paid on the running UTC day, for the same person's next account.
std::optional<QuizProgress> QuizProgressToday(Transaction& tx, const QString& uid);
/// Joins the progress of the same UTC day to the user's own, so that the farther counts.
void JoinQuizProgress(Transaction& tx, const QString& uid, const QuizProgress& progress);

}  // namespace server
