#pragma once

#include <QTemporaryDir>

#include "tests/server/ServerTest.h"
#include "tests/server/faults/Player.h"
#include "tests/server/support/ServerProcess.h"

namespace server {

/// A run's variable, such as FAULT_SEED, or `fallback` when it is not set.
inline int Option(const char* variable, int fallback) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

/// The real executable on the test's store, and on PostgreSQL a second one beside it. The server in this process only
/// lays the store out.
class RealServers : public ServerTest {
protected:
    explicit RealServers(TestServerOptions options = {}) : ServerTest(WithRealTime(std::move(options))) {
        server.Stop();
        StartAnew();
    }

    bool TwoProcesses() const { return !server.GetSettings().databaseUrl.empty(); }

    /// With SIGKILL. The second is another process on the same store.
    void StartAnew(bool second = false) {
        std::atomic<uint16_t>& port = second ? table.secondPort : table.port;
        std::optional<ServerProcess>& running = second ? secondProcess : process;
        port = 0;
        running.reset();
        const QString log = logs.filePath(second ? "second.log" : "server.log");
        port = running.emplace(SandboxArguments(server.GetSettings()), log).AwaitPort();
        if (!port) throw std::runtime_error("The server did not start");
    }

    QTemporaryDir logs;
    Content content{server.GetSettings().contentDir};
    Table table{server.GetSettings().secrets, content};
    std::optional<ServerProcess> process;
    std::optional<ServerProcess> secondProcess;

private:
    static TestServerOptions WithRealTime(TestServerOptions options) {
        options.configure = [](Settings& settings) { settings.clock = std::chrono::system_clock::now; };
        return options;
    }
};

}  // namespace server
