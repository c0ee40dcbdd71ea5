#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include <QTemporaryDir>

#include "server/Server.h"
#include "server/calls/Function.h"
#include "tests/server/support/TestDatabase.h"

namespace server {

struct TestServerOptions {
    // Keys that replace those of the demo content, in both editions. Null removes a key.
    json::object serverConfig;
    /// Replaces keys of the Robux edition's server config alone, after `serverConfig`.
    json::object robuxServerConfig;
    json::object remoteConfig;
    json::object rules;
    /// Replaces the demo's quiz.json unless it is null.
    json::value quiz;
    /// False starts without the demo's shared nodes.
    bool demoNodes = true;

    /// Served besides the real functions, or in place of those with the same name.
    std::vector<Function> functions;
    /// Has the last word on the settings: `sandbox`, `databaseUrl`, time-outs and so on.
    std::function<void(Settings&)> configure;
};

/// A real sandbox server on a free port of the loopback, with a data folder of its own. It runs on its own threads and
/// needs no event loop, so any thread may own it and block on it.
///
/// Its clock stands still, at noon (UTC) of today until it is moved. Jobs run at the start and through RunJobs only.
class TestServer {
public:
    explicit TestServer(TestServerOptions options = {});

    /// Both stay the same across restarts.
    uint16_t Port() const { return m_Port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

    /// Closes every connection. The data stays.
    void Stop() { m_Server.reset(); }
    /// Starts on the same port and data, with the options as they are now.
    void Restart();
    TestServerOptions& Options() { return m_Options; }

    /// Unix seconds.
    int Now() const { return m_Now; }
    void SetTime(int now) { m_Now = now; }
    void Advance(std::chrono::seconds time) { m_Now += int(time.count()); }

    /// Decides the next draws, each as a fraction in [0, 1): `Fraction()` gives it, and `Below(n)` gives it times n.
    /// A code takes a draw for each character; ids and tokens take none.
    void QueueDraws(std::initializer_list<double> fractions);

    void RunJobs() { Running().RunJobs(); }

    /// Runs `work` as a transaction, for arranging or inspecting what no request can reach.
    void Write(const std::function<void(Transaction&)>& work);
    Backend& GetBackend() { return Running().GetBackend(); }
    /// As of the last start.
    const Settings& GetSettings() const { return m_Settings; }

private:
    Server& Running();
    std::filesystem::path WriteContent() const;
    void FillWithRandom(std::span<unsigned char> bytes);

    TestServerOptions m_Options;
    QTemporaryDir m_Folder;
    std::string m_DatabaseUrl = NewTestDatabase();
    Settings m_Settings;
    uint16_t m_Port = 0;
    std::atomic<int> m_Now;
    std::mutex m_DrawsMutex;
    std::deque<uint64_t> m_Draws;
    std::unique_ptr<Server> m_Server;
};

}  // namespace server
