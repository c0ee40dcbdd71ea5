/*
 * Keeps a raffle going for each day, week and month in every edition. A round first draws winners
 * for the raffles that have ended and removes those long over, then creates the missing ones for
 * today and tomorrow. All of it happens in one transaction, so a winner and the prize are stored
 * together.
 */
#include "server/jobs/RaffleDraws.h"

#include <QDateTime>

#include "server/base/Days.h"
#include "server/functions/Prizes.h"
#include "server/functions/Raffles.h"
#include "server/jobs/JobRound.h"

namespace server {
namespace {

constexpr int kKeptSeconds = 40 * kDay;

struct Period {
    QString type;
    QDate first;
    QDate next;
    qint64 number;  // counts up by one
};

// The app reads the first 50 raffles that start within 36 days. By the calendar that is at most 37 + 6 + 2.
std::array<Period, 3> PeriodsOf(QDate day) {
    // Qt counts Monday as 1, so a Wednesday goes back by 1 - 3 = -2 days.
    const QDate monday = day.addDays(1 - day.dayOfWeek());
    const QDate first = day.addDays(1 - day.day());
    // Julian day 0 was a Monday, so every Monday divides by 7 and the next week's number is one
    // higher. Months also run on across years: December 2024 is 2024 * 12 + 12 = 24300, January
    // 2025 is 24301.
    return {{{"day", day, day.addDays(1), day.toJulianDay()},
             {"week", monday, monday.addDays(7), monday.toJulianDay() / 7},
             {"month", first, first.addMonths(1), first.year() * 12 + first.month()}}};
}

int Midnight(QDate day) {
    return int(day.startOfDay(Qt::UTC).toSecsSinceEpoch());
}

/// Without participants the winner is nobody, which still tells the apps that the raffle is over.
Raffle::Winner DrawWinner(Transaction& tx, const Path& tickets) {
    const OrderedMap<int> held = tx.Children<int>(tickets);
    std::vector entries(held.begin(), held.end());
    std::erase_if(entries, [](const auto& entry) { return entry.second <= 0; });
    while (!entries.empty()) {
        const auto drawn = tx.Random().Weighted(entries, &OrderedMap<int>::Entry::second);
        if (tx.HasUser(drawn->first)) return PublicFaceOf(tx, drawn->first);
        // The user no longer exists, so the draw is repeated among the rest, by their own weights.
        entries.erase(drawn);
    }
    return {"", "", ""};
}

void CloseRaffles(Transaction& tx, AppVariant edition) {
    const Path raffles = EditionNode("Raffles", edition);
    // Starting at 1 leaves out an end time of 0.
    const Query ended{.orderBy = "endTime", .startAt = 1, .endAt = tx.Now()};
    for (auto [id, raffle] : tx.Children<Raffle>(raffles, ended)) {
        const Path tickets = EditionNode("RaffleTickets", edition) / id;
        if (!raffle.winner) {
            const Raffle::Winner winner = DrawWinner(tx, tickets);
            tx.Set(raffles / id / "winner", winner);
            // Set before the prize is given, so that the item carries the raffle it came from.
            raffle.item.raffled = id;
            if (!winner.id.isEmpty()) GivePrize(tx, winner.id, raffle.item);
        } else if (raffle.endTime < tx.Now() - kKeptSeconds) {
            tx.Remove(raffles / id);
            tx.Remove(tickets);
            ForgetRaffle(tx, edition, id);
        }
    }
}

}  // namespace

void OpenRaffles(Transaction& tx, const Content& content, AppVariant edition, int time) {
    const auto plans = Field<OrderedMap<std::vector<Raffle>>>(content.Of(edition).rules, "Raffles");
    for (const Period& period : PeriodsOf(QDateTime::fromSecsSinceEpoch(time, Qt::UTC).date())) {
        const std::vector<Raffle> turns = plans.value(period.type);
        // Any time within a period gives the same id, such as "week-2024-01-01", so a repeated
        // round finds the raffle there and skips it.
        const QString id = period.type + '-' + period.first.toString(Qt::ISODate);
        const Path path = EditionNode("Raffles", edition) / id;
        if (turns.empty() || tx.Exists(path)) continue;

        // With three turns, month 24301 takes index 24301 % 3 = 1, the second.
        Raffle raffle = turns[period.number % turns.size()];
        raffle.id = id;
        raffle.type = period.type;
        raffle.startTime = Midnight(period.first);
        raffle.endTime = Midnight(period.next);
        tx.Set(path, raffle);
    }
}

void RunRaffles(JobRound& round) {
    round.Write([&](Transaction& tx) {
        for (const AppVariant edition : kEditions) {
            CloseRaffles(tx, edition);
            // Tomorrow's are listed ahead, for an app that stays open past midnight.
            for (const int time : {tx.Now(), tx.Now() + kDay}) OpenRaffles(tx, round.backend.content, edition, time);
        }
    });
}

}  // namespace server
