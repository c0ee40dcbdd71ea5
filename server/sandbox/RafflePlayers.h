#pragma once

namespace server {

class JobRound;

/// Stands in for the other users: those of "Private/SandboxPlayers" enter every raffle, one after another, and can win
/// it like anybody. It also makes the raffles of the last few days, so that a new database has winners to show.
void EnterRaffles(JobRound& round);

}  // namespace server
