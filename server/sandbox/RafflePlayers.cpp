/*
 * Lets the sandbox's players join raffles in the course of their run. Each round opens the raffles
 * of today and the past days, then passes each one that has begun and has no winner to Enter,
 * which creates missing users and gives out tickets.
 */
#include "server/sandbox/RafflePlayers.h"

#include "server/base/Days.h"
#include "server/functions/Raffles.h"
#include "server/jobs/JobRound.h"
#include "server/jobs/RaffleDraws.h"

namespace server {
namespace {

constexpr int kPastDays = 7;
constexpr int kMostTickets = 6;

using Players = OrderedMap<UserNode::UserManaged>;

void Enter(Transaction& tx, AppVariant edition, const QString& id, const Raffle& raffle, const Players& players) {
    // The share of the raffle that has passed, above 1 once it is over; then everybody who is
    // missing enters at once.
    const double elapsed = double(tx.Now() - raffle.startTime) / std::max(1, raffle.endTime - raffle.startTime);
    for (const auto& [uid, profile] : players) {
        // A third are there from the start, and the others come in the course of it.
        const size_t mood = qHash(uid + id, size_t(edition));
        // Runs from -0.5 to 0.99. A mood of 470 gives 20, so -0.3: there from the start, with 1 +
        // 3 % 6 = 4 tickets.
        const double arrival = double(mood % 150) / 100 - 0.5;
        if (elapsed < arrival || tx.Exists(EditionNode("RaffleTickets", edition) / id / uid)) continue;

        if (!tx.HasUser(uid)) {
            tx.CreateUser(uid);
            tx.Set(Path("Users") / uid / "userManaged", profile);
        }
        GiveRaffleTickets(tx, edition, id, uid, 1 + int(mood / 150 % kMostTickets));
    }
}

}  // namespace

void EnterRaffles(JobRound& round) {
    round.Write([&](Transaction& tx) {
        const Players players = tx.Children<UserNode::UserManaged>("Private/SandboxPlayers");
        if (players.empty()) return;
        for (const AppVariant edition : kEditions) {
            for (int back = 0; back <= kPastDays; ++back)
                OpenRaffles(tx, round.backend.content, edition, tx.Now() - back * kDay);
            const Query begun{.orderBy = "startTime", .startAt = 1, .endAt = tx.Now()};
            for (const auto& [id, raffle] : tx.Children<Raffle>(EditionNode("Raffles", edition), begun)) {
                if (!raffle.winner) Enter(tx, edition, id, raffle, players);
            }
        }
    });
}

}  // namespace server
