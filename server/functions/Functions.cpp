#include "server/functions/Functions.h"

#include "server/functions/TaskRewards.h"

namespace server {

const std::vector<Function>& AllFunctions() {
    static const std::vector<Function> functions = {
        {"claimTaskReward", ClaimTaskReward},
    };
    return functions;
}

}  // namespace server
