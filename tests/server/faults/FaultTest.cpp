/*
 * Runs real server processes under load, takes them down or limits their file size, and checks
 * that each answered change is stored exactly once. PlayThroughKills gives each player a thread,
 * while the test's own thread restarts servers at moments counted in calls; players and checks
 * share one table of counters and owners. After the last restart the books, receipts and stock are
 * compared with that table. The disk test uses a single user and counts accepted tasks instead.
 */
#include <sys/resource.h>

#include <QScopeGuard>

#include "server/functions/Functions.h"
#include "server/postbacks/Postback.h"
#include "tests/server/faults/RealServers.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// Players play while the server is killed now and then: each process in turn, when there are two.
class Faults : public RealServers {
protected:
    void PlayThroughKills(bool twoProcesses, int leastKills, int leastCalls);
};

void Faults::PlayThroughKills(bool twoProcesses, int leastKills, int leastCalls) {
    constexpr int kPlayers = 24;
    const int seed = Option("FAULT_SEED", 1);
    if (twoProcesses) StartAnew(true);

    std::vector<Move> moves = EarningMoves();
    std::ranges::copy(SpendingMoves(), std::back_inserter(moves));
    // A deque, because the running threads hold references to players that must stay valid while
    // more are added.
    std::deque<Player> players;
    std::atomic<bool> playing = true;
    const auto play = [&](Player& player) {
        player.SignUp();
        while (playing) {
            moves[player.Below(moves.size())](player);
            player.Check();
        }
    };
    std::vector<std::future<void>> games;
    for (int seat = 0; seat < kPlayers; ++seat) {
        // The seed fills the upper 32 bits and the seat the lower ones, so no two seats share
        // their choices. Seed 1 and seat 3 give 4294967299.
        Player& player = players.emplace_back(table, kEditions[seat % 2], uint64_t(seed) << 32 | seat);
        games.push_back(std::async(std::launch::async, play, std::ref(player)));
    }
    // Declared after the futures, so it runs before their destructors, which wait for the threads.
    // Without it an exception here would leave the players playing and the test waiting forever.
    const auto stop = qScopeGuard([&] { playing = false; });

    std::mt19937 random(seed);
    // While playing is true a game can end only by an exception, so an ended game means a fault,
    // and the killing stops.
    const auto hasEnded = [](const std::future<void>& game) { return game.wait_for(0s) == std::future_status::ready; };
    int kills = 0;
    // The moment of a kill is counted in calls, so a slow machine does not change the mix.
    for (; (kills < leastKills || table.calls < leastCalls) && std::ranges::none_of(games, hasEnded); ++kills) {
        // With 8 kills and 4000 calls the gap is 0 to 999 calls, about 500 on average, which
        // spreads the kills over the run.
        const int killAt = table.calls + int(random() % (2 * leastCalls / leastKills));
        while (table.calls < killAt && std::ranges::none_of(games, hasEnded)) std::this_thread::sleep_for(1ms);
        StartAnew(twoProcesses && kills % 2);
    }
    playing = false;
    // get throws again what a player's thread threw, so a mismatch found there fails the test.
    for (auto& game : games) game.get();

    // The final checks should see what outlived a restart, not what a process still had in memory.
    StartAnew();
    for (Player& player : players) player.Check();
    const auto node = [&](const char* path) {
        return FromJson<json::object>(players[0].AsOperator("GET", path).Json());
    };
    EXPECT_EQ(int(node("Private/SandboxReceipts").size()), table.deliveries);
    for (const auto& inStock : node("Items")) EXPECT_FALSE(table.owners.contains(ToQString(inStock.key())));
    EXPECT_THAT(table.EndedTwice(), testing::IsEmpty());

    std::string neverGranted;
    const auto note = [&](const QString& name) {
        // Only printed, not a failure: it shows which functions and senders the random mix never
        // got an accepted answer from.
        if (!table.granted.contains(name.toStdString())) neverGranted += ' ' + name.toStdString();
    };
    for (const Function& function : AllFunctions()) note(function.name);
    for (const Sender& sender : AllSenders()) note(sender.name);
    std::cout << kills << " kills, " << table.calls << " calls, " << table.deliveries
              << " payouts; never granted:" << (neverGranted.empty() ? " none" : neverGranted) << '\n';
}

// FAULT_KILLS=200 FAULT_CALLS=200000 makes the long run, and FAULT_SEED another one.
TEST_F(Faults, EveryAnsweredChangeIsThereOnceHoweverOftenTheServerIsKilled) {
    PlayThroughKills(false, Option("FAULT_KILLS", 8), Option("FAULT_CALLS", 4000));
}

TEST_F(Faults, EveryAnsweredChangeIsThereOnceWhenTwoProcessesShareTheStoreAndAreKilled) {
    if (server.GetSettings().databaseUrl.empty()) GTEST_SKIP() << "needs scripts/with-postgres";
    PlayThroughKills(true, Option("FAULT_KILLS", 8), Option("FAULT_CALLS", 4000));
}

TEST_F(Faults, AFullDiskIsA503AndLosesNothingThatWasAnswered) {
    if (!server.GetSettings().databaseUrl.empty()) GTEST_SKIP() << "the disk is the database server's";
    TestUser user(table.port, Fetch(table.port, "POST", "/v1/auth/guest", "{}").Object());
    const auto allowFilesOf = [&](rlim_t bytes) {
        // Only the soft limit is lowered; the hard one stays unlimited, so the limit can be raised
        // again later.
        const rlimit limit{bytes, RLIM_INFINITY};
        ASSERT_EQ(prlimit(process->Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    };
    size_t answered = 0;
    const auto finishTask = [&] {
        // The ID is the number of tasks accepted so far, so a refused task is sent again under the
        // same ID.
        const json::object task{{"id", std::to_string(answered)}, {"uid", user.uid}, {"coins", 1}};
        const int status = user.Send("POST", "/sandbox/postbacks/Fyber", JsonText(task)).status;
        answered += status == 200;
        return status;
    };

    allowFilesOf(file_size(server.GetSettings().dataDir / "morvint.sqlite-wal") + 500'000);
    while (answered < 1000 && finishTask() == 200) continue;
    EXPECT_GT(answered, 0u);
    EXPECT_EQ(finishTask(), 503);
    // A task answered with 503 must not have been stored either.
    EXPECT_EQ(user.Data().lastTasks.size(), answered);

    allowFilesOf(RLIM_INFINITY);
    EXPECT_EQ(finishTask(), 200);
    StartAnew();
    // The user keeps its own copy of the port, which a restart may have changed.
    user.port = table.port;
    EXPECT_EQ(user.Data().lastTasks.size(), answered);
}

}  // namespace
}  // namespace server
