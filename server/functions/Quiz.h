#pragma once

#include "server/calls/Function.h"

namespace server {

/// Answers `{config}`: the edition's questions, encrypted with the quiz key.
json::object GetQuizConfig(Call& call);

/// `{progress}`: pays milestone 1, 2 or 3, each once per UTC day and in that order. Answers `{acquiredReward}`, and for
/// the last also `otherReward1` to `otherReward3`.
json::object ReportQuiz(Call& call);

}  // namespace server
