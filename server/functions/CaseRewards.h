#pragma once

// What a case can give: coins, an item from the stock in "Items", or tickets of a running raffle.

#include "core/records/CaseConfig.h"
#include "server/calls/Function.h"

namespace server {

[[noreturn]] inline void RefuseCase() {
    Refuse("CASE_TEMPORARILY_UNAVAILABLE");
}

/// Refuses unless every reward that can be drawn can also be given: leaving one out would change the odds.
void CheckRewards(const Call& call, const std::vector<Reward>& rewards);
/// An index into checked rewards, each as likely as its share of all `dropChance`s.
size_t DrawReward(const std::vector<Reward>& rewards, RandomSource& random);
/// Books a checked reward, and answers what the app needs to show it.
json::object GiveReward(const Call& call, const Reward& reward);

}  // namespace server
