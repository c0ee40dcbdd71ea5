#include "server/functions/UserMessages.h"

namespace server {

json::object ConfirmUserInformation(Call& call) {
    call.User().informations.erase(call.args.Text("information_id"));
    return {};
}

json::object AnswerUserQuestion(Call& call) {
    call.User().questions.erase(call.args.Text("question_id"));
    return {};
}

json::object ConfirmRetentionBonusInfo(Call& call) {
    auto& bonus = call.User().retentionReward;
    if (!bonus || call.tx.Now() >= bonus->expirationTs) Refuse("OPTION_NOT_AVAILABLE");
    if (!std::exchange(bonus->infoPopupSeen, true) && bonus->instantReward > 0) call.Credit(bonus->instantReward);
    return {};
}

}  // namespace server
