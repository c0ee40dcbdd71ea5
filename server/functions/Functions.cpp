#include "server/functions/Functions.h"

#include "server/functions/Cases.h"
#include "server/functions/DesktopCodes.h"
#include "server/functions/PendingOffers.h"
#include "server/functions/PromotedOffers.h"
#include "server/functions/TaskRewards.h"
#include "server/functions/UserMessages.h"

namespace server {

const std::vector<Function>& AllFunctions() {
    static const std::vector<Function> functions = {
        {"confirmUserInformation", ConfirmUserInformation},
        {"answerUserQuestion", AnswerUserQuestion},
        {"confirmRetentionBonusInfo", ConfirmRetentionBonusInfo},
        {.name = "getPromotedOffersList", .run = GetPromotedOffersList, .readsOnly = true},

        {"claimTaskReward", ClaimTaskReward},
        {"createDesktopCode", CreateDesktopCode},
        {.name = "getPendingOffers", .run = GetPendingOffers, .readsOnly = true},
        {"multiplyReward", MultiplyReward},
        {"openCase", OpenCase},
    };
    return functions;
}

}  // namespace server
