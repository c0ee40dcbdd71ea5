#include <QProcess>

#include "server/storage/Sqlite.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The real executable, with no secrets in its environment.
class Process {
public:
    explicit Process(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys().filter("MORVINT_")) environment.remove(name);
        m_Process.setProcessEnvironment(environment);
        m_Process.setProcessChannelMode(QProcess::MergedChannels);
        m_Process.start(MORVINT_SERVER_PROGRAM, arguments);
    }

    uint16_t AwaitPort() {
        while (!m_Process.canReadLine() && m_Process.waitForReadyRead()) continue;
        return m_Process.readLine().trimmed().split(':').last().toUShort();
    }

    void Terminate() { m_Process.terminate(); }
    void Kill() { m_Process.kill(); }

    /// -1 when a signal ended it.
    int AwaitExit() {
        return m_Process.waitForFinished() && m_Process.exitStatus() == QProcess::NormalExit ? m_Process.exitCode()
                                                                                             : -1;
    }
    std::string Output() { return m_Process.readAll().toStdString(); }

private:
    QProcess m_Process;
};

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
        Process process(arguments);
        EXPECT_EQ(process.AwaitExit(), code) << message;
        EXPECT_THAT(process.Output(), HasSubstr(message));
    }
}

TEST_F(Program, KeepsWhatItAnsweredWhenKilledAndStopsCleanlyOnSigterm) {
    Process first(serve);
    const uint16_t port = first.AwaitPort();
    TestUser user(port, Fetch(port, "POST", "/v1/auth/guest", "{}").Object());
    user.Send("POST", "/sandbox/postbacks/Fyber", JsonText(json::object{{"id", "a"}, {"uid", user.uid}, {"coins", 7}}))
        .Ok();
    user.Call("claimTaskReward", {{"task_id", ToJson(user.Data().lastTasks.front().first)}});
    first.Kill();
    first.AwaitExit();

    Process second(serve);
    user.port = second.AwaitPort();
    LiveClient live = user.Live();
    EXPECT_EQ(live.Listen(1, user.Node("data/coins")).at(0).at("value"), 7);
    user.Send("GET", "/v1/db/Users?equalTo=%22hidden%22");
    second.Terminate();
    EXPECT_EQ(second.AwaitExit(), 0);

    const std::string log = second.Output();
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_THAT(log, testing::AllOf(HasSubstr("403"), Not(HasSubstr("hidden")), Not(HasSubstr(user.idToken))));

    EXPECT_EQ(Process(audit).AwaitExit(), 0);
    sqlite::Connection(data.filePath("morvint.sqlite").toStdString()).Run("UPDATE ledger SET amount = 8");
    Process failing(audit);
    EXPECT_EQ(failing.AwaitExit(), 1);
    EXPECT_THAT(failing.Output(), HasSubstr(user.uid));
}

}  // namespace
}  // namespace server
