/*
 * Runs the server as a child process and checks what holds across its whole life: the exit code
 * and message of a bad start, data kept after a kill, a clean stop, a handover between two
 * servers, and commits while the database file cannot grow. The servers and audits of one test
 * share one data directory, so what one process leaves on disk is the input of the next. A test
 * therefore waits for the exit of a process before it reads the files or relies on the data being
 * released.
 */
#include <fstream>
#include <set>
#include <sys/resource.h>

#include "server/storage/Sqlite.h"
#include "tests/server/ServerTest.h"
#include "tests/server/support/ServerProcess.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr uintmax_t kMiB = 1 << 20;

/// The process then cannot make any file longer. It ignores the signal that such a write sends.
void LimitFileSize(pid_t process, uintmax_t bytes) {
    rlimit limit{};
    // A failed ASSERT leaves only this helper, and the calling test goes on. Reading the limit
    // first keeps the hard limit as it was, since only rlim_cur is replaced.
    ASSERT_EQ(prlimit(process, RLIMIT_FSIZE, nullptr, &limit), 0);
    limit.rlim_cur = bytes;
    ASSERT_EQ(prlimit(process, RLIMIT_FSIZE, &limit, nullptr), 0);
}

int OperatorPut(uint16_t port, const std::string& path, const json::value& value) {
    return Fetch(port, "PUT", "/v1/db/" + path, JsonText(value), Bearer("sandbox-operator-token")).status;
}

class Program : public testing::Test {
protected:
    // Must stay above the two argument lists, whose initialisers call data.path(). Port 0 lets the
    // system choose a free port, so a test learns it from AwaitPort.
    QTemporaryDir data;
    const QStringList serve = {"--sandbox", "--port", "0", "--data", data.path()};
    const QStringList audit = {"audit", "--data", data.path()};
};

TEST_F(Program, SaysWhatIsWrongWithItsStart) {
    // The message also labels a failed case. 70000 is above 65535, the highest port, and the audit
    // case relies on no server having yet run on this directory.
    const std::tuple<QStringList, int, const char*> cases[] = {
        {{"--help"}, 0, "--sandbox"},
        {{"--prot", "1"}, 2, "--prot"},
        {{"--sandbox", "--port", "70000"}, 2, "--port"},
        {{"--data", data.path()}, 2, "MORVINT_POSTBACK_SECRET"},
        {audit, 2, "does not exist"},
    };
    for (const auto& [arguments, code, message] : cases) {
        ServerProcess process(arguments);
        EXPECT_EQ(process.AwaitExit(), code) << message;
        EXPECT_THAT(process.Output(), HasSubstr(message));
    }
}

TEST_F(Program, KeepsWhatItAnsweredWhenKilledAndStopsCleanlyOnSigterm) {
    ServerProcess first(serve);
    const uint16_t port = first.AwaitPort();
    TestUser user(port, Fetch(port, "POST", "/v1/auth/guest", "{}").Object());
    user.Send("POST", "/sandbox/postbacks/Fyber", JsonText(json::object{{"id", "a"}, {"uid", user.uid}, {"coins", 7}}))
        .Ok();
    user.Call("claimTaskReward", {{"task_id", ToJson(user.Data().lastTasks.front().first)}});
    first.Kill();
    first.AwaitExit();

    ServerProcess second(serve);
    // The user keeps the uid and token that the first server issued, so these must outlive the
    // kill too; only the port is new.
    user.port = second.AwaitPort();
    LiveClient live = user.Live();
    EXPECT_EQ(live.Listen(1, user.Node("data/coins")).at(0).at("value"), 7);
    user.Send("GET", "/v1/db/Users?equalTo=%22hidden%22");
    second.Terminate();
    EXPECT_EQ(second.AwaitExit(), 0);

    // The refused query should account for the single line: it shows the status but neither the
    // queried text nor the token.
    const std::string log = second.Output();
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_THAT(log, testing::AllOf(HasSubstr("403"), Not(HasSubstr("hidden")), Not(HasSubstr(user.idToken))));

    EXPECT_EQ(ServerProcess(audit).AwaitExit(), 0);
    // The ledger now says 8 where 7 coins were credited, and nothing else is altered, so the audit
    // must fail and name the user. The temporary connection is gone before the next audit starts.
    sqlite::Connection(data.filePath("morvint.sqlite").toStdString()).Run("UPDATE ledger SET amount = 8");
    ServerProcess failing(audit);
    EXPECT_EQ(failing.AwaitExit(), 1);
    EXPECT_THAT(failing.Output(), HasSubstr(user.uid));
}

// A killed server leaves its newest commits in the log beside the database, for the next server to take up.
TEST_F(Program, AnAuditAfterACrashLeavesTheDatabaseAndItsLogAsTheyAre) {
    const std::filesystem::path file = data.filePath("morvint.sqlite").toStdString();
    const auto contents = [](const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    ServerProcess server(serve);
    const uint16_t port = server.AwaitPort();
    for (int n = 0; n < 20; ++n) Fetch(port, "POST", "/v1/auth/guest", "{}");
    server.Kill();
    server.AwaitExit();
    const std::string database = contents(file), log = contents(file.string() + "-wal");
    // A file that cannot be opened reads as an empty string, so without this check a missing log
    // would pass the comparison below.
    ASSERT_FALSE(log.empty());

    ServerProcess audited(audit);
    EXPECT_EQ(audited.AwaitExit(), 0);
    const std::string report = audited.Output();
    // Comparing inside EXPECT_TRUE keeps a failure from printing the binary contents.
    EXPECT_TRUE(contents(file) == database) << "the database changed";
    EXPECT_TRUE(contents(file.string() + "-wal") == log) << "the log changed";

    // It read what the log holds, as the next server does.
    ServerProcess next(serve);
    next.AwaitPort();
    next.Terminate();
    ASSERT_EQ(next.AwaitExit(), 0);
    ServerProcess again(audit);
    EXPECT_EQ(again.AwaitExit(), 0);
    EXPECT_EQ(again.Output(), report);
}

// As when a supervisor starts a server again while the one before it is still stopping, on its port or on another.
TEST_F(Program, ASecondServerOnTheSameDataWaitsForTheFirstToStop) {
    for (const bool samePort : {false, true}) {
        ServerProcess first(serve);
        const uint16_t firstPort = first.AwaitPort();
        QStringList arguments = serve;
        if (samePort) arguments[arguments.indexOf("--port") + 1] = QString::number(firstPort);
        ServerProcess second(arguments);
        // Gives the second server time to start while the first still holds the data; otherwise it
        // might never have to wait.
        std::this_thread::sleep_for(500ms);
        first.Terminate();
        EXPECT_EQ(first.AwaitExit(), 0);
        const uint16_t port = second.AwaitPort();
        ASSERT_NE(port, 0) << "on the same port: " << samePort << '\n' << second.Output();
        if (samePort) {
            EXPECT_EQ(port, firstPort);
        }
        EXPECT_EQ(Fetch(port, "POST", "/v1/auth/guest", "{}").status, 200);
        second.Terminate();
        EXPECT_EQ(second.AwaitExit(), 0);
    }
}

// The log still has room while the database file has none, as when the disk fills up: copying the log into the
// database then fails, beside commits that succeed.
TEST_F(Program, AnswersAndTellsEveryCommitWhileItsLogCannotBeCopied) {
    const std::filesystem::path file = data.filePath("morvint.sqlite").toStdString();
    // Each value is 500,000 copies of one letter, and n = 27 gives 'b' again. The 32 values
    // written first come to about 16 MB, which takes the file past the 8 MiB checked below.
    const auto bulk = [](int n) { return json::object{{"text", std::string(500'000, char('a' + n % 26))}}; };
    {
        ServerProcess first(serve);
        const uint16_t port = first.AwaitPort();
        for (int n = 0; n < 32; ++n) ASSERT_EQ(OperatorPut(port, "Private/Bulk/a" + std::to_string(n), bulk(n)), 200);
        first.Terminate();
        ASSERT_EQ(first.AwaitExit(), 0);
    }
    // The size at which the log is copied, and room for the commits after it; the database needs more than that.
    constexpr uintmax_t kLogToCopy = 16384 * (4096 + 24) + 32;
    // The log threshold is 16384 * 4120 + 32 = 67,502,112 bytes, and 4 MiB more makes the limit
    // 71,696,416. Over 8 MiB of old data plus about 64 MiB of logged pages exceeds that, so the
    // copy fails while the log can still grow.
    ASSERT_GT(std::filesystem::file_size(file), 8 * kMiB);
    ServerProcess second(serve);
    const uint16_t port = second.AwaitPort();
    LimitFileSize(second.Id(), kLogToCopy + 4 * kMiB);
    // New keys make the database need more space, where rewriting old ones would not. The size of
    // the log ends the loop, not n.
    for (int n = 0; std::filesystem::file_size(file.string() + "-wal") < kLogToCopy; ++n) {
        ASSERT_EQ(OperatorPut(port, "Private/Bulk/b" + std::to_string(n), bulk(n)), 200);
    }

    TestUser user(port, Fetch(port, "POST", "/v1/auth/guest", "{}").Object());
    LiveClient live = user.Live();
    // Listening starts before the first write, so that no added key is missed.
    live.Listen(1, "LatestPayouts", "added");
    std::set<std::string> answered;
    for (int n = 0; n < 100; ++n) {
        const std::string key = "z" + std::to_string(n);
        const int status = OperatorPut(port, "LatestPayouts/" + key, json::object{{"name", "A prize"}});
        ASSERT_THAT(status, testing::AnyOf(200, 503));
        if (status == 200) answered.insert(key);
        // A refused write must leave nothing behind: 200 means the key can be read, 503 means it
        // is absent.
        EXPECT_EQ(user.Read("LatestPayouts/" + key).is_null(), status != 200) << key << " was answered " << status;
        std::this_thread::sleep_for(10ms);
    }
    std::set<std::string> heard;
    // Keys without the 'z' prefix are skipped, and the set absorbs repeats. Equal sizes alone
    // prove little, so the final comparison also catches a key that was announced but not answered
    // with 200.
    while (heard.size() < answered.size()) {
        const json::object event = live.Next();
        ASSERT_FALSE(event.empty()) << "Heard only " << heard.size() << " of " << answered.size();
        if (const std::string key(event.at("key").as_string()); key.starts_with('z')) heard.insert(key);
    }
    EXPECT_EQ(heard, answered);

    // The file limit is still in force here, so the server must stop cleanly even though its log
    // may not fit into the database.
    second.Terminate();
    EXPECT_EQ(second.AwaitExit(), 0);
    EXPECT_THAT(second.Output(), HasSubstr("A checkpoint failed"));
}

}  // namespace
}  // namespace server
