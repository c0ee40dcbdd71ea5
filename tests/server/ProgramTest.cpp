#include "server/storage/Sqlite.h"
#include "tests/server/ServerTest.h"
#include "tests/server/support/ServerProcess.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class Program : public testing::Test {
protected:
    QTemporaryDir data;
    const QStringList serve = {"--sandbox", "--port", "0", "--data", data.path()};
    const QStringList audit = {"audit", "--data", data.path()};
};

TEST_F(Program, SaysWhatIsWrongWithItsStart) {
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
    user.port = second.AwaitPort();
    LiveClient live = user.Live();
    EXPECT_EQ(live.Listen(1, user.Node("data/coins")).at(0).at("value"), 7);
    user.Send("GET", "/v1/db/Users?equalTo=%22hidden%22");
    second.Terminate();
    EXPECT_EQ(second.AwaitExit(), 0);

    const std::string log = second.Output();
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_THAT(log, testing::AllOf(HasSubstr("403"), Not(HasSubstr("hidden")), Not(HasSubstr(user.idToken))));

    EXPECT_EQ(ServerProcess(audit).AwaitExit(), 0);
    sqlite::Connection(data.filePath("morvint.sqlite").toStdString()).Run("UPDATE ledger SET amount = 8");
    ServerProcess failing(audit);
    EXPECT_EQ(failing.AwaitExit(), 1);
    EXPECT_THAT(failing.Output(), HasSubstr(user.uid));
}

// As when a supervisor starts a server again while the one before it is still stopping.
TEST_F(Program, ASecondServerOnTheSameDataWaitsForTheFirstToStop) {
    ServerProcess first(serve);
    first.AwaitPort();
    ServerProcess second(serve);
    std::this_thread::sleep_for(500ms);
    first.Terminate();
    EXPECT_EQ(first.AwaitExit(), 0);
    const uint16_t port = second.AwaitPort();
    ASSERT_NE(port, 0) << second.Output();
    EXPECT_EQ(Fetch(port, "POST", "/v1/auth/guest", "{}").status, 200);
}

}  // namespace
}  // namespace server
