#pragma once

// What the operator has left for a user, and the user's confirmation of it. Confirming again changes nothing.

#include "server/calls/Function.h"

namespace server {

/// "confirmUserInformation": `{information_id}`.
json::object ConfirmUserInformation(Call& call);

/// "answerUserQuestion": `{question_id}`. The answer itself travels by mail or chat.
json::object AnswerUserQuestion(Call& call);

/// "confirmRetentionBonusInfo". It pays the bonus's instant reward, once.
json::object ConfirmRetentionBonusInfo(Call& call);

}  // namespace server
