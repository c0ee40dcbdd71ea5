#pragma once

#include "server/Backend.h"

namespace server {

class JobRound;

/// Draws every raffle that has ended, opens the running and the coming ones, and forgets the old.
void RunRaffles(JobRound& round);

/// Makes the raffles of the UTC day, week and month that hold `time`, where they are missing. Their prizes take turns
/// from the rules' "Raffles".
void OpenRaffles(Transaction& tx, const Content& content, AppVariant edition, int time);

}  // namespace server
