/*
 * Exercises the live connection: listeners on nodes, repeated sign-in, pushes, faulty messages and
 * slow readers. Most tests write as the operator and compare the events that a client receives;
 * one drives Watches directly, to control when a commit counts as durable. Heard also serves as a
 * barrier: once it returns, what the client sent before it has been handled. An empty answer from
 * Next is taken as a closed connection.
 */
#include <thread>

#include "server/live/Watches.h"
#include "server/storage/SqliteStore.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

json::object Event(int id, const char* key, const json::value& value) {
    return {{"id", id}, {"key", key}, {"value", value}};
}

class Live : public ServerTest {
protected:
    Live() : ServerTest({.demoNodes = false}) {}

    /// All that has been sent so far: a new listener's answer comes after it.
    std::vector<json::object> Heard() { return live.Listen(99, "GiftcardsBonuses", "moved"); }

    TestUser user = client.Guest();
    LiveClient live = user.Live();
};

TEST_F(Live, ChildListenersGetWhatIsThereThenEachKindOfChange) {
    client.OperatorWrite("Market/SearchMetadata", {{"b", 2}, {"a", 1}});
    // What exists is reported in key order, not in the order written.
    EXPECT_THAT(live.Listen(1, "Market/SearchMetadata", "added"), ElementsAre(Event(1, "a", 1), Event(1, "b", 2)));
    EXPECT_THAT(live.Listen(2, "Market/SearchMetadata", "changed"), IsEmpty());
    EXPECT_THAT(live.Listen(3, "Market/SearchMetadata", "removed"), IsEmpty());

    client.OperatorWrite("Market/SearchMetadata/c", 3);
    client.OperatorWrite("Market/SearchMetadata/a", 10);
    // The whole node is replaced, but a and c keep their values, so just the missing b is an
    // event.
    client.OperatorWrite("Market/SearchMetadata", {{"a", 10}, {"c", 3}});
    EXPECT_THAT(Heard(), ElementsAre(Event(1, "c", 3), Event(2, "a", 10), Event(3, "b", 2)));

    live.Send({{"op", "unlisten"}, {"id", 1}});
    // Makes sure that the unlisten has been handled before the next write.
    Heard();
    client.OperatorWrite("Market/SearchMetadata/d", 4);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Live, AValueListenerHearsOnlyOfItsOwnNode) {
    EXPECT_THAT(live.Listen(1, "Raffles/r/winner"), ElementsAre(Event(1, "winner", nullptr)));
    client.OperatorWrite("Raffles/r", {{"ticketCost", 5}});
    // r2 begins like r, which a comparison of plain text prefixes would confuse.
    client.OperatorWrite("Raffles/r2/winner", "Bob");
    client.OperatorWrite("Raffles/r/winner", "Ada");
    client.OperatorWrite("Raffles/r/ticketCost", 6);
    // Removing an ancestor removes the winner too, and is heard as null.
    client.OperatorWrite("Raffles", nullptr);
    EXPECT_THAT(Heard(), ElementsAre(Event(1, "winner", "Ada"), Event(1, "winner", nullptr)));
}

TEST_F(Live, AListenerThatJoinsDuringWritesMissesNoneAndHearsNoneTwice) {
    client.OperatorWrite("RobuxShopConfig", 0);
    // The destructor of jthread asks the loop to stop and joins it, also when an ASSERT leaves the
    // test early.
    const std::jthread writer([&](std::stop_token stop) {
        for (int step = 1; !stop.stop_requested(); ++step) client.OperatorWrite("RobuxShopConfig", step);
    });
    for (int round = 0; round < 30; ++round) {
        LiveClient joiner = user.Live();
        const int64_t first = joiner.Listen(1, "RobuxShopConfig").at(0).at("value").as_int64();
        // The writer counts up by one, so after a first value of 17 come 18, 19 and 20; a gap is a
        // lost write and a repeat is one sent twice.
        for (int step = 1; step <= 3; ++step) ASSERT_EQ(joiner.Next().at("value"), first + step);
    }
}

/// A connection that only collects what it is sent.
class Collector final : public LiveSocket {
public:
    void Send(std::string events) override {
        // Events arrive on the live thread while the test thread polls Sent.
        const std::lock_guard lock(m_Mutex);
        m_Sent.push_back(std::move(events));
    }
    void ReadNext() override {}
    void Close() override {}

    std::vector<std::string> Sent() {
        const std::lock_guard lock(m_Mutex);
        return m_Sent;
    }

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_Sent;
};

// The store shows a commit as soon as it is made, and the feed publishes it once it is durable.
TEST(Watches, ShowANodeOnlyOnceWhatWasReadOfItIsDurable) {
    const QTemporaryDir folder;
    const std::unique_ptr<Store> store = OpenSqliteStore(folder.filePath("store.sqlite").toStdString());
    const auto commit = [&](const char* path, const char* json) {
        return store->Write([&](StoreWriter& writer) {
            writer.Put({path, json}, std::nullopt);
            writer.AdvanceRevision({});
        });
    };
    TaskPool workers(1, "worker"), thread(1, "live");
    Collector socket;
    Watches watches(*store, workers, thread, [](LiveSocket& to, std::string events) { to.Send(std::move(events)); });
    const int64_t durable = commit("Market/SearchMetadata/a", "1");
    thread.Post([&] { watches.Published(durable); });
    const int64_t flushing = commit("Market/SearchMetadata/b", "2");

    // The first read can already see b in the store, so the answer has to wait until the revision
    // of b is published.
    thread.Post([&] { watches.Add("Market/SearchMetadata", {&socket, 1}, EventKind::Value, [] {}); });
    std::this_thread::sleep_for(200ms);
    EXPECT_THAT(socket.Sent(), IsEmpty()) << "A listener heard of a commit that was not durable";

    thread.Post([&] {
        watches.Published(flushing);
        // b comes again as an event here, but the first value holds it already, so the listener
        // must get one value and no repeat.
        watches.Publish(flushing, {{"Market/SearchMetadata/b", "2"}});
    });
    // Polls for up to five seconds, 500 times 10 ms.
    for (int wait = 0; wait < 500 && socket.Sent().empty(); ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_THAT(socket.Sent(),
                ElementsAre(R"({"id":1,"key":"SearchMetadata","value":{"a":1,"b":2}},{"id":1,"ready":true})"));
}

TEST_F(Live, ARepeatedAuthKeepsTheListenersBeyondTheFirstTokensEnd) {
    LiveClient stale = user.Live();
    stale.Listen(1, "RobuxShopConfig");
    live.Listen(1, "RobuxShopConfig");
    // 50 minutes and 20 more make 70, past the end of the token that both connections began with,
    // but not of the one that live gets in between.
    server.Advance(50min);
    user.Refresh();
    live.Send({{"op", "auth"}, {"idToken", user.idToken}});
    // The new token must be taken in before the clock passes the end of the old one.
    Heard();

    server.Advance(20min);
    client.OperatorWrite("RobuxShopConfig", 1);
    EXPECT_EQ(live.Next(), Event(1, "RobuxShopConfig", 1));
    EXPECT_EQ(stale.Next().at("error"), "UNAUTHENTICATED");
    EXPECT_TRUE(stale.Next().empty());

    // A connection stays with the user it began with; even a valid token of someone else ends it.
    live.Send({{"op", "auth"}, {"idToken", client.Guest().idToken}});
    EXPECT_EQ(live.Next().at("error"), "FORBIDDEN");
    EXPECT_TRUE(live.Next().empty());
}

TEST_F(Live, APushReachesOnlyItsUser) {
    const TestUser other = client.Guest();
    Heard();
    // Sent first, so that a misdirected push would be the next thing heard.
    client.AsOperator("POST", "/v1/push/" + other.uid, R"({"title": "Theirs"})").Ok();
    client.AsOperator("POST", "/v1/push/" + user.uid, R"({"title": "Ours"})").Ok();
    EXPECT_EQ(live.Next(), Json(R"({"push": {"title": "Ours"}})"));
    EXPECT_EQ(user.Send("POST", "/v1/push/" + other.uid, "{}").status, 403);
}

TEST_F(Live, BadMessagesGetAnErrorAndBadTokensTheDoor) {
    // Each of these gets an error but leaves the connection open, as Heard shows afterwards. The
    // oversized message below closes it without an error.
    for (const char* message : {"{", "[]", R"({"op": "dance"})", R"({"op": "listen", "path": "Items"})",
                                R"({"op": "listen", "id": 1, "path": "Items", "event": "sung"})",
                                R"({"op": "listen", "id": 1, "path": "Items/../Users", "event": "value"})"}) {
        live.SendText(message);
        EXPECT_EQ(live.Next().at("error"), "BAD_REQUEST") << message;
    }
    EXPECT_THAT(Heard(), IsEmpty());
    live.SendText(std::string(20'000, ' '));
    EXPECT_TRUE(live.Next().empty());

    LiveClient stranger(server.Port());
    // Listening without a token is refused but keeps the connection; the forged token then closes
    // it.
    EXPECT_EQ(stranger.Listen(1, "Items").at(0).at("error"), "UNAUTHENTICATED");
    stranger.Send({{"op", "auth"}, {"idToken", user.uid + ".forged"}});
    EXPECT_EQ(stranger.Next().at("error"), "UNAUTHENTICATED");
    EXPECT_TRUE(stranger.Next().empty());
}

TEST_F(Live, AListenerThatCannotKeepUpIsDisconnectedNotSkipped) {
    constexpr int kWrites = 40;
    live.Listen(1, "RobuxShopConfig");
    // 40 writes of 900,000 bytes, about 36 MB, pile up while the client reads nothing.
    for (int step = 0; step < kWrites; ++step)
        client.OperatorWrite("RobuxShopConfig", {{"step", step}, {"ballast", std::string(900'000, 'x')}});

    int heard = 0;
    // What does arrive must run without a gap from step 0 to the disconnect.
    for (json::object event = live.Next(); !event.empty(); event = live.Next())
        ASSERT_EQ(event.at("value").at("step"), heard++);
    EXPECT_LT(heard, kWrites);
}

}  // namespace
}  // namespace server
