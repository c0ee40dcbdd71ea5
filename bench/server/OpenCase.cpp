/*
 * Measures how many cases a server opens per second with 256 callers at once, against a floor of
 * bare SQLite commits. Measure prepares a server, its users and a stock of items, then gives each
 * seat a thread and a connection that calls without pause. All seats share one start time, set in
 * the future, which parts the warm-up from the counted window. Writer time and latencies are
 * gathered over that window.
 */
#include <future>
#include <random>
#include <thread>

#include "bench/Report.h"
#include "bench/server/Rig.h"
#include "core/records/CaseRules.h"
#include "server/base/Files.h"
#include "server/storage/Sqlite.h"

namespace server {
namespace {

using namespace bench;

constexpr int kUsersAtOnce = 256;
constexpr double kMilliseconds = 6000;
/// Not counted: the caches are cold.
constexpr double kWarmUpMilliseconds = 4000;
// With a weapon in 2 of 100 openings, this covers 500,000 openings if each weapon uses up one
// item.
constexpr int kStock = 10'000;

/// The demo's cases, with the first made into one that can be opened all day: mostly coins, and now and then an item.
TestServerOptions WithEndlessCase() {
    json::value cases = ReadJsonFile(DemoContentDir() / "skins/server-config.json").at("Cases");
    json::object& first = cases.at(0).as_object();
    first["dailyLimit"] = INT_MAX;
    // The chances add up to 100. The weapon must stay first, because Measure takes the first entry
    // to find which item to stock.
    first["items"] = ParseJson(R"([{"type": "item", "itemType": "weapon", "rarity": 0, "dropChance": 2},
                                   {"type": "coins", "amount": 150, "dropChance": 8},
                                   {"type": "coins", "amount": 40, "dropChance": 30},
                                   {"type": "coins", "amount": 20, "dropChance": 60}])")
                         .value();
    return {.serverConfig = {{"Cases", cases}}};
}

enum class Keys { New, None };

/// Opens cases as the app does, each time for another user, and gives the openings per second. The app sends every
/// call with an Idempotency-Key. With several processes, each seat calls one of them; routed by user, a process gets
/// only the calls of its share of the users.
double Measure(const std::string& work, Rig::Kind kind, int users, int processes = 1, Keys keys = Keys::New,
               bool byUser = false) {
    // The case below is a reference into these options, so they must stay in place.
    const TestServerOptions options = WithEndlessCase();
    const json::value& endless = options.serverConfig.at("Cases").at(0);
    Rig rig(kind, options);
    rig.AddUsers(users);
    const QString metadata = ItemMetadataKey(FromJson<Reward>(endless.at("items").at(0)));
    // Finds one item of the weapon's kind and stores a copy under a new id, so at least one such
    // item must exist already.
    rig.Fill(kStock, [&](Transaction& tx, int) {
        const Query any{.orderBy = "metadata", .equalTo = ToJson(metadata), .first = 1};
        tx.Set(Path("Items") / tx.NewId(), tx.Children<json::object>("Items", any).front().second);
    });
    std::vector<uint16_t> ports;
    while (std::ssize(ports) < processes) ports.push_back(rig.Serve());

    const std::string arguments = JsonText(json::object{{"caseID", endless.at("caseID")}, {"forRewarded", false}});
    const auto start = Clock::now() + std::chrono::milliseconds(int(kWarmUpMilliseconds));
    const auto play = [&](int seat) {
        HttpClient connection(ports[seat % ports.size()]);
        std::mt19937_64 random(seat);
        std::vector<double> latencies;
        // Negative until the start, so each seat plays through the 4 seconds of warm-up and the 6
        // that count.
        while (MillisecondsSince(start) < kMilliseconds) {
            const size_t shares = byUser ? ports.size() : 1;
            // Routed by user with two processes and 1,000 users, seat 3 calls process 1 and draws
            // from 0 to 499, times 2, plus 1: the odd users. Otherwise shares is 1 and any user
            // can come up.
            const size_t user = random() % (rig.users.size() / shares) * shares + seat % shares;
            Headers headers = Bearer(rig.users[user].idToken);
            if (keys == Keys::New) headers["Idempotency-Key"] = std::to_string(random());
            const auto sent = Clock::now();
            const Reply reply = connection.Fetch("POST", "/v1/functions/us-central1/openCase", arguments, headers);
            // A call counts if it ends after the start, even if it was sent before.
            if (Clock::now() >= start) latencies.push_back(MillisecondsSince(sent));
            // The exception travels through the seat's future and is thrown again at get().
            if (reply.body.find("rewardIndex") == std::string::npos) throw std::runtime_error(reply.body);
        }
        return latencies;
    };
    std::vector<std::future<std::vector<double>>> seats;
    // The async policy gives each seat a thread of its own. A deferred one would not run until
    // get().
    for (int seat = 0; seat < kUsersAtOnce; ++seat) seats.push_back(std::async(std::launch::async, play, seat));
    std::this_thread::sleep_until(start);
    const double writerBefore = rig.WriterMilliseconds();
    std::vector<double> latencies;
    for (auto& seat : seats) std::ranges::copy(seat.get(), std::back_inserter(latencies));
    const double writer = rig.WriterMilliseconds() - writerBefore;

    // Divides by the time that really passed, which includes the last calls that ran over the 6
    // seconds.
    const double rate = 1000.0 * double(latencies.size()) / MillisecondsSince(start);
    Print(work, rate, "/s");
    PrintLatency(latencies);
    // For example, 3,000 ms of writing over 30,000 openings in 6 seconds are 100 us each and 50%
    // busy.
    std::printf("    the writing thread: %.0f us on a processor per opening, busy %.0f%% of the time\n",
                1000 * writer / double(latencies.size()), 100 * writer / MillisecondsSince(start));
    return rate;
}

// Each UPDATE stands outside a transaction and so commits by itself, and with FULL each commit is
// synced to disk.
double MeasureBareSqlite() {
    const QTemporaryDir folder;
    sqlite::Connection db(folder.filePath("floor.sqlite").toStdString());
    db.RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE t (n); INSERT INTO t VALUES (0)");
    int commits = 0;
    const auto start = Clock::now();
    for (; MillisecondsSince(start) < kMilliseconds; ++commits) db.Run("UPDATE t SET n = n + 1");
    const double rate = 1000.0 * commits / MillisecondsSince(start);
    Print("floor: bare SQLite, one small commit at a time", rate, "/s");
    return rate;
}

}  // namespace

void MeasureOpenCase() {
    const double floor = MeasureBareSqlite();
    const double few = Measure("openCase, 256 at once, SQLite, 1,000 users", Rig::Kind::Sqlite, 1000);
    AtLeast(1.5, few / floor, "times the floor");
    const double unkeyed = Measure("the same without an Idempotency-Key", Rig::Kind::Sqlite, 1000, 1, Keys::None);
    // Rates are the inverse of times, so the unkeyed rate goes on top: 5,000 against 4,000 per
    // second means a keyed call takes 1.25 times as long.
    AtMost(1.25, unkeyed / few, "times the time of a call without a key");
    const double many = Measure("openCase, 256 at once, SQLite, 100,000 users", Rig::Kind::Sqlite, 100'000);
    AtLeast(0.8, many / few, "of the rate with 1,000");
}

// Lets the other benchmarks use Measure, which is private to this file, with a new key for each
// call.
double MeasureOpenCases(const std::string& work, Rig::Kind kind, int users, int processes, bool byUser) {
    return Measure(work, kind, users, processes, Keys::New, byUser);
}

}  // namespace server
