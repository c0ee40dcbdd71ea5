/*
 * Checks who may read, write and query the node tree under /v1/db, for a guest, for a second guest
 * and for the operator. Each test starts with one fresh guest and no demo nodes, writes what it
 * needs over HTTP and compares statuses, bodies or the order of the keys that come back. The last
 * test goes below HTTP: it opens the backend's store and runs TreeReader over a wrapper that fails
 * the test when a query loads a whole node.
 */
#include "server/Backend.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class Tree : public ServerTest {
protected:
    // The key lists compared below name each child of a node, so children that a test did not
    // write would break them.
    Tree() : ServerTest({.demoNodes = false}) {}

    /// The keys of the answer, in its order and joined by blanks.
    std::string Keys(const std::string& target) {
        // The order is part of what is tested: sorted by key, a right answer of "i b e c" would
        // turn into "b c e i".
        QStringList keys;
        for (const auto& [key, value] : FromJson<OrderedMap<json::value>>(user.Read(target))) keys << key;
        return keys.join(' ').toStdString();
    }

    // Made once the base class is ready, since it signs in through that class's client.
    TestUser user = client.Guest();
};

TEST_F(Tree, AUserReadsOnlyTheirOwnNodesAndTheFeedsByEitherRoad) {
    const TestUser other = client.Guest();
    const std::string allowed[] = {
        "Users/" + user.uid,
        user.Node("data/coins"),
        "DesktopCodes/users/" + user.uid,
        "RaffleTickets/r/" + user.uid,
        "RaffleTicketsRoblox/r/" + user.uid,
        "Items",
        "Market/SearchMetadata",
        "Raffles/r/winner",
        "LatestPayoutsRoblox",
        "RobuxShopConfig",
        "GiftcardShop/Roblox",
        "SurveyCenter/groupingTs",
        "SurveyCenter/GroupsList/US",
    };
    // Parents of readable nodes belong here, since reading Users or RaffleTickets/r would hand out
    // other users' parts as well. The uid with an x added fails a rule that compares only the
    // beginning of a segment, and the {uid} and * entries must not be taken as patterns.
    const std::string forbidden[] = {
        "Users",
        "Users/" + other.uid,
        other.Node("data"),
        other.Node("userManaged/email"),
        "Users/" + user.uid + 'x',
        "Users/{uid}",
        "Users/*",
        "DesktopCodes",
        "DesktopCodes/users",
        "DesktopCodes/users/" + other.uid,
        "RaffleTickets",
        "RaffleTickets/r",
        "RaffleTickets/" + user.uid,
        "RaffleTickets/r/" + other.uid,
        "Market",
        "SurveyCenter",
        "Private",
        "Private/AdViews/" + user.uid,
        "System/Tokens/" + user.uid,
        "Elsewhere",
    };
    LiveClient live = user.Live();
    // Without a token even the nodes open to each signed-in user answer 401. The listener must get
    // a "value" key also for nodes that hold nothing here.
    for (const std::string& path : allowed) {
        EXPECT_EQ(user.Send("GET", "/v1/db/" + path).status, 200) << path;
        EXPECT_EQ(client.Get("/v1/db/" + path).status, 401) << path;
        EXPECT_TRUE(live.Listen(1, path).at(0).contains("value")) << path;
    }
    // A query string must not open a node that a plain read refuses, nor may the live connection.
    for (const std::string& path : forbidden) {
        EXPECT_EQ(user.Send("GET", "/v1/db/" + path).status, 403) << path;
        EXPECT_EQ(user.Send("GET", "/v1/db/" + path + "?first=1").status, 403) << path;
        EXPECT_EQ(live.Listen(1, path).at(0).at("error"), "FORBIDDEN") << path;
    }
    EXPECT_EQ(user.Send("GET", "/v1/db/").status, 403);
}

TEST_F(Tree, AUserWritesOnlyTheirOwnUserManaged) {
    const TestUser other = client.Guest();
    // Taken as the operator, so that the comparison after the loop shows that a 403 also left the
    // stored users untouched.
    const json::value before = client.OperatorRead("Users");
    // The empty path is the root. userManagedX makes sure that the name is matched as a whole
    // segment.
    for (const std::string& path : std::vector<std::string>{
             "", "Users", "Users/" + user.uid, user.Node("data"), user.Node("data/coins"), user.Node("banned"),
             user.Node("userManagedX"), other.Node("userManaged"), "Items/a", "RaffleTickets/r/" + user.uid}) {
        EXPECT_EQ(user.Send("PUT", "/v1/db/" + path, R"({"coins": 9})").status, 403) << path;
    }
    EXPECT_EQ(client.OperatorRead("Users"), before);

    const std::string own = "/v1/db/" + user.Node("userManaged");
    user.Send("PUT", own, R"({"sound": false, "lang": "Polish", "email": "a"})").Ok();
    // Writing null removes the child, so sound is missing from the body expected below.
    user.Send("PUT", own + "/sound", "null").Ok();
    user.Send("PUT", own + "/quizStep", "2").Ok();
    // After a restart the answer has to come from what was stored. The body is compared as text,
    // so the order of the keys counts too: lang and email keep their places and quizStep follows
    // them.
    server.Restart();
    EXPECT_EQ(user.Send("GET", own).body, R"({"lang":"Polish","email":"a","quizStep":2})");

    // One such value is 600,002 bytes with its quotes and is accepted. The second has the same
    // size but would bring the node to about 1.2 million, so the 413 comes from the total and not
    // from a single request.
    const std::string large = '"' + std::string(600'000, 'x') + '"';
    user.Send("PUT", own + "/first", large).Ok();
    EXPECT_EQ(user.Send("PUT", own + "/second", large).status, 413);
}

TEST_F(Tree, TheOperatorWritesMessagesAndFlagsButNeverMoney) {
    client.OperatorWrite(user.Node("data/informations/m1"), {{"information", "Hello"}});
    client.OperatorWrite(user.Node("data/allowVPN"), true);
    // Read after the two accepted writes and compared again at the end, so a refused write that
    // changed anything of the user's data would show.
    const UserNode::Data data = user.Data();
    EXPECT_EQ(data.informations.value("m1").information, "Hello");
    EXPECT_TRUE(data.allowVPN);

    // 403 is for nodes closed even to the operator, where removing by null counts as a write; 400
    // is for a value that does not fit its node, such as text for a flag or a misspelt field; 404
    // is for a user who does not exist.
    const std::tuple<std::string, const char*, int> refused[] = {
        {user.Node("data/coins"), "9", 403},
        {user.Node("data"), R"({"coins": 9})", 403},
        {user.Node("data/lastTasks/t"), R"({"coins": 9})", 403},
        {"Users/" + user.uid, "null", 403},
        {"Users", "null", 403},
        {"System/Tokens", "null", 403},
        {user.Node("data/allowVPN"), R"("yes")", 400},
        {user.Node("data/informations/m2"), R"({"informaton": "A typo"})", 400},
        {"Users/nobody/banned", "true", 404},
    };
    for (const auto& [path, body, status] : refused)
        EXPECT_EQ(client.AsOperator("PUT", "/v1/db/" + path, body).status, status) << path;
    EXPECT_EQ(user.Data(), data);
}

TEST_F(Tree, QueriesOrderBoundAndLimitTheSameWithAndWithoutAnIndex) {
    const json::value values =
        Json(R"({"a": 30, "b": -5, "c": 10, "d": 10, "e": 9.5, "f": "en_2", "g": "en_10", "h": "pl_1", "i": null})");
    json::object raffles;
    // Both fields carry the same value, so the two queries of each case below must give the same
    // keys.
    for (const auto& [key, value] : values.as_object()) raffles[key] = {{"startTime", value}, {"unindexed", value}};
    // In order the values are null, the numbers -5, 9.5, 10, 10 and 30, then the texts en_10, en_2
    // and pl_1, with the equal c and d sorted by key. The bounds -5 and 10 leave b e c d, of which
    // first=3 keeps b e c. With last=2 the end of the range is kept, yet still in rising order, as
    // in d a.
    const std::pair<std::string, const char*> cases[] = {
        {"", "i b e c d a g f h"},
        {"&startAt=-5&endAt=10&first=3", "b e c"},
        {"&startAt=-5&endAt=2147483647&last=2", "d a"},
        {"&startAt=%22en%22&endAt=%22en~%22&last=5", "g f"},
        {"&equalTo=10&first=1", "c"},
        {"&equalTo=%22pl_1%22&first=5", "h"},
        {"&startAt=31&endAt=40", ""},
    };
    client.OperatorWrite("Raffles", raffles);
    for (const auto& [query, keys] : cases) {
        EXPECT_EQ(Keys("Raffles?orderBy=startTime" + query), keys) << query;
        EXPECT_EQ(Keys("Raffles?orderBy=unindexed" + query), keys) << query;
    }
    EXPECT_EQ(Keys("Raffles?last=2"), "h i");

    // The index has to follow changes: a moves from 30 to 0 and c is gone, which leaves -5, 0, 9.5
    // and 10 within the bounds. The null and the texts lie outside them.
    client.OperatorWrite("Raffles/a/startTime", 0);
    client.OperatorWrite("Raffles/c", nullptr);
    EXPECT_EQ(Keys("Raffles?orderBy=startTime&startAt=-100&endAt=100"), "b a e d");
}

/// Lets through only what an index serves.
struct IndexOnly : StoreReader {
    explicit IndexOnly(StoreReader& store) : store(store) {}

    std::vector<Document> Scan(const std::string& collection, const Range& range) override {
        return store.Scan(collection, range);
    }
    // ADD_FAILURE records the fault without stopping the test. No document is handed on, so the
    // query also comes back without the child it looks for.
    void ForEachBelow(const std::string& path, const std::function<void(Document)>&) override {
        ADD_FAILURE() << "Loaded all of " << path;
    }
    // These four answer without asking the store.
    int64_t Revision() override { return 0; }
    std::optional<std::string> Get(const std::string&) override { return {}; }
    std::vector<std::string> ExpiredPaths(int64_t, int) override { return {}; }
    std::map<std::string, int64_t> LedgerSums() override { return {}; }

    // Not owned: the wrapper may be used only while the reader it was given is alive, here within
    // the callback of Read.
    StoreReader& store;
};

TEST_F(Tree, TheAppsQueriesAreServedFromIndexes) {
    const std::pair<const char*, const char*> queries[] = {
        {"Items", "metadata"},
        {"Raffles", "startTime"},
        {"RafflesRoblox", "startTime"},
        {"SurveyCenter/GroupsList/US", "activityScore"},
        {"SurveyCenter/GroupsList/US", "activityScore_iOS"},
        {"SurveyCenter/GroupedSubmissions/Jelly", "relevantOrder"},
        {"SurveyCenter/GroupedSubmissions/Jelly", "newestOrder"},
    };
    for (const auto& [node, field] : queries) {
        // Two children with different values, so that equalTo has one to find and one to leave
        // out.
        client.OperatorWrite(node, {{"a", {{field, 1}}}, {"b", {{field, 2}}}});
        server.GetBackend().store->Read([&](StoreReader& store) {
            IndexOnly indexOnly(store);
            EXPECT_TRUE(TreeReader(indexOnly).Children(node, {.orderBy = field, .equalTo = 2}).contains("b")) << node;
        });
    }
}

}  // namespace
}  // namespace server
