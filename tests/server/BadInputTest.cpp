/*
 * Sends a running server requests that are malformed, oversized, stalled or wrongly addressed, and
 * expects an error status with a filled-in error body for nearly all of them. The fixture signs up
 * one guest and then takes a snapshot of `Users` with operator rights. Tests send through that
 * guest, or over a bare TCP connection where the bytes themselves must be wrong. After each test
 * the snapshot is compared again, so a request that is refused but still writes a user, or creates
 * one, fails the test.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using namespace std::chrono_literals;

class BadInput : public ServerTest {
protected:
    void TearDown() override {
        EXPECT_EQ(client.OperatorRead("Users"), before);
        ServerTest::TearDown();
    }

    // The ASSERT leaves only this helper, so after a wrong status the body is not examined but the
    // calling loop goes on to its next case. The trace is cut to 200 characters because some
    // inputs are hundreds of kilobytes long.
    static void ExpectFailure(const Reply& reply, int status, const std::string& what) {
        SCOPED_TRACE(what.substr(0, 200));
        ASSERT_EQ(reply.status, status) << reply.body;
        EXPECT_FALSE(Field<QString>(reply.Object(), "error").isEmpty());
        EXPECT_FALSE(Field<QString>(reply.Object(), "message").isEmpty());
    }

    Reply SendRaw(const std::string& bytes) const {
        TcpClient connection(server.Port());
        connection.Send(bytes);
        return ReadReply(connection);
    }

    // Members are initialised in this order: the guest has to exist before the snapshot is taken,
    // or its own creation would count as a change in `TearDown`.
    TestUser user = client.Guest();
    const json::value before = client.OperatorRead("Users");
    const std::string own = "/v1/db/" + user.Node("userManaged");
};

TEST_F(BadInput, BrokenBodiesOnEveryRoute) {
    // Cut-off JSON, text after the value, valid JSON that is not an object, a byte that UTF-8 does
    // not allow, a number beyond the range of a double, and nesting 100,000 levels deep.
    const std::string bodies[] = {"{",
                                  "{} x",
                                  "[1]",
                                  "7",
                                  "{\"a\": \"\xff\"}",
                                  R"({"a": 1e999})",
                                  R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + '}'};
    for (const std::string& body : bodies) {
        ExpectFailure(user.Send("PUT", own, body), 400, body);
        for (const char* target : {"/v1/auth/guest", "/v1/auth/signin", "/v1/auth/link", "/v1/auth/refresh",
                                   "/v1/auth/signout", "/v1/functions/r/getConfig", "/v1/functions/r/claimTaskReward",
                                   "/v1/proxy", "/sandbox/identity", "/sandbox/postbacks/Fyber"}) {
            // The parentheses make `' ' + body` a string first; `target + ' '` alone would move
            // the pointer by 32 characters.
            ExpectFailure(user.Send("POST", target, body), 400, target + (' ' + body));
        }
    }
}

TEST_F(BadInput, WrongTypesNamesPathsAndQueries) {
    // Path cases try the parent step both plainly and percent-encoded, since a check made before
    // decoding would miss the second. In the queries, `equalTo=bare` fails as it is not JSON,
    // while `equalTo=1` is well formed and fails only together with `startAt`.
    const std::tuple<const char*, std::string, const char*, int> cases[] = {
        {"POST", "/v1/functions/r/claimTaskReward", "{}", 400},
        {"POST", "/v1/functions/r/claimTaskReward", R"({"task_id": ["a"]})", 400},
        {"POST", "/v1/functions/r/getConfig", R"({"packageId": "com.other"})", 400},
        {"POST", "/v1/functions/r/noSuchFunction", "{}", 404},
        {"POST", "/v1/auth/signin", R"({"provider": "other.com", "token": "a.b.c"})", 400},
        {"POST", "/v1/auth/refresh", R"({"refreshToken": 5})", 400},
        {"POST", "/v1/postbacks/%ff", "{}", 404},
        {"GET", "/v1/remote-config", "", 400},
        {"GET", "/v1/live", "", 400},
        {"GET", "/nowhere", "", 404},
        {"DELETE", own, "", 405},
        {"PUT", own + "/../data/coins", "9", 400},
        {"PUT", own + "/%2e%2e%2fdata", "9", 400},
        {"PUT", own + "//a", "9", 400},
        {"PUT", own + "/a%00b", "9", 400},
        {"PUT", own + "/%c3", "9", 400},
        {"PUT", own + "/%z", "9", 400},
        {"PUT", own + '/' + std::string(300, 'k'), "9", 400},
        {"PUT", own + "/a/a/a/a/a/a/a/a/a/a/a/a/a/a", "9", 400},
        {"GET", "/v1/db/Items?first=0", "", 400},
        {"GET", "/v1/db/Items?first=99999999999", "", 400},
        {"GET", "/v1/db/Items?first=1&last=1", "", 400},
        {"GET", "/v1/db/Items?orderBy=metadata&equalTo=bare", "", 400},
        {"GET", "/v1/db/Items?orderBy=metadata&equalTo=1&startAt=1", "", 400},
        {"GET", "/v1/db/Items?limit=1", "", 400},
    };
    for (const auto& [method, target, body, status] : cases)
        ExpectFailure(user.Send(method, target, body), status, target);
}

TEST_F(BadInput, TooLargeOrNotHttp) {
    // The text around the filler takes 8 bytes, so the body is exactly 1 MiB (1,048,576 bytes) and
    // still accepted; one more space makes it too large.
    const std::string body = R"({"a":")" + std::string(1024 * 1024 - 8, 'x') + R"("})";
    EXPECT_EQ(user.Send("POST", "/v1/functions/r/getConfig", body).status, 200);
    ExpectFailure(user.Send("PUT", own, body + ' '), 413, "one byte too many");

    const std::string start = "POST /v1/auth/guest HTTP/1.1\r\n";
    // The first case is refused on its declared length alone, as no body follows. In the chunked
    // one, hexadecimal 100000 is the full 1 MiB and the next chunk adds one byte, so the limit has
    // to hold for the sum of the chunks.
    const std::pair<std::string, int> cases[] = {
        {start + "Content-Length: 99999999999\r\n\r\n", 413},
        {start + "Transfer-Encoding: chunked\r\n\r\n100000\r\n" + body + "\r\n1\r\n \r\n0\r\n\r\n", 413},
        {start + "Content-Length: -1\r\n\r\n", 400},
        {start + "Cookie: " + std::string(20'000, 'x') + "\r\n\r\n", 431},
        {"\x16\x03\x01 not HTTP\r\n\r\n", 400},
        {"GET healthz HTTP/1.1\r\n\r\n", 400},
    };
    for (const auto& [bytes, status] : cases) ExpectFailure(SendRaw(bytes), status, bytes);
}

TEST_F(BadInput, ClientsThatStallHoldUpNobodyAndAreSentAway) {
    const auto stall = [&](const char* bytes) {
        TcpClient connection(server.Port());
        connection.Send(bytes);
        return connection;
    };
    const char* halves[] = {"POST /v1/auth/gu", "POST /v1/auth/guest HTTP/1.1\r\nContent-Length: 2\r\n\r\n{"};
    // Keeps the connections open while the request below is answered; half of them stop inside the
    // header and half one byte short of the body.
    std::vector<TcpClient> stalled;
    for (int i = 0; i < 64; ++i) stalled.push_back(stall(halves[i % 2]));
    EXPECT_EQ(user.Data().coins, 0);

    // The short timeout applies from the restart on, so the 64 connections above were held under
    // the usual one.
    server.Options().configure = [](Settings& settings) { settings.requestTimeout = 1s; };
    server.Restart();
    TcpClient inHeader = stall(halves[0]);
    TcpClient inBody = stall(halves[1]);
    TcpClient mute = stall("");
    LiveClient nameless(server.Port());
    ExpectFailure(ReadReply(inHeader), 408, "half a header");
    ExpectFailure(ReadReply(inBody), 408, "half a body");
    // A connection that never sent a byte is closed without an answer, unlike those that had begun
    // a request.
    EXPECT_EQ(mute.Read(1), "");
    EXPECT_EQ(nameless.Next().at("error"), "UNAUTHENTICATED");
}

TEST_F(BadInput, AConnectionServesOnAfterAFailedRequest) {
    TcpClient connection(server.Port());
    // The declared length of 1 covers just the `{`, so the GET behind it is a second request on
    // the same connection. It gets its 200 only if the server consumed the bad body exactly and
    // kept the connection open.
    connection.Send("POST /v1/auth/guest HTTP/1.1\r\nContent-Length: 1\r\n\r\n{GET /healthz HTTP/1.1\r\n\r\n");
    EXPECT_EQ(ReadReply(connection).status, 400);
    EXPECT_EQ(ReadReply(connection).status, 200);
}

}  // namespace
}  // namespace server
