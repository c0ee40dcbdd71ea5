/*
 * Measures two kinds of reading: an ordered query on a small and a large list, and one change sent
 * to 10,000 live connections. Each starts a server of its own, fills it before serving, and judges
 * a ratio or a cost per connection.
 */
#include <random>

#include "bench/Report.h"
#include "bench/server/Rig.h"

namespace server {
namespace {

using namespace bench;

/// The median in milliseconds.
double TimeQuery(int entries) {
    const Path groups = "SurveyCenter/GroupsList/ZZ";
    Rig rig(Rig::Kind::Sqlite, {.demoNodes = false});
    rig.AddUsers(1);
    // A prime stride, so that the entries are not stored in the query's order.
    rig.Fill(entries, [&](Transaction& tx, int number) {
        // 7919 shares no factor with 1,000 or 100,000, so each score from 0 up to entries - 1
        // comes up once. With 1,000 entries, number 1 scores 919 and number 2 scores 838.
        tx.Set(groups / tx.NewId(), json::object{{"activityScore", number * 7919LL % entries}, {"name", "A game"}});
    });

    HttpClient connection(rig.Serve());
    std::mt19937 random;
    const auto times = TimeEach(5000, [&] {
        // The bound is at least 20, and scores 0 to 20 are 21 entries, so each answer can be a
        // full 20.
        const std::string query = "?orderBy=activityScore&last=20&endAt=" + std::to_string(20 + random() % entries);
        connection.Fetch("GET", "/v1/db/" + groups.Text() + query, "", Bearer(rig.users[0].idToken)).Ok();
    });
    Print("an ordered query of 20 entries from " + std::to_string(entries), Percentile(times, 0.5), "ms");
    PrintLatency(times);
    return Percentile(times, 0.5);
}

}  // namespace

void MeasureQueries() {
    const double few = TimeQuery(1000);
    // A hundred times the entries may at most double the time, which a scan of the whole list
    // would not meet.
    AtMost(2, TimeQuery(100'000) / few, "times the cost from 1,000");
}

void MeasureLiveConnections() {
    constexpr int kConnections = 10'000;
    Rig rig(Rig::Kind::Sqlite);
    rig.AddUsers(kConnections);
    const uint16_t port = rig.Serve();
    // Read after the users are stored and before the first connection, so the difference is what
    // the connections add.
    const double before = ResidentKiB(rig.Process().Id());

    // As the app's home tab listens.
    std::deque<LiveClient> clients;
    // A deque does not move its elements when it grows at the end, so clients already connected
    // stay where they are.
    for (const Rig::User& user : rig.users) {
        LiveClient& live = clients.emplace_back(port);
        live.Send({{"op", "auth"}, {"idToken", user.idToken}});
        live.Listen(1, "Users/" + user.uid + "/data");
        live.Listen(2, "LatestPayouts", "added");
    }
    const double each = (ResidentKiB(rig.Process().Id()) - before) / kConnections;

    // Started before the write, so each arrival includes the write itself.
    const auto start = Clock::now();
    Fetch(port, "PUT", "/v1/db/LatestPayouts/zNew", R"({"name": "A prize"})", rig.AsOperator()).Ok();
    std::vector<double> arrivals;
    // The clients are read one after another, so a figure also holds the reading of those before
    // it, and the slowest tells when nearly all were reached.
    for (LiveClient& live : clients) {
        if (Field<QString>(live.Next(), "key") == "zNew") arrivals.push_back(MillisecondsSince(start));
    }
    Print("of 10,000 idle live connections, one feed change reached", double(arrivals.size()), "");
    PrintLatency(arrivals);
    AtMost(32, each, "KiB of the server's memory per connection");
}

}  // namespace server
