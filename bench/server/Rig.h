#pragma once

#include <list>

#include "tests/server/support/ServerProcess.h"
#include "tests/server/support/TestClient.h"

namespace server {

/// A store that is filled through a server in this process, and then served by the real executable.
class Rig {
public:
    enum class Kind { Sqlite, Postgres };

    explicit Rig(Kind kind, TestServerOptions options = {});

    /// Before `Serve`. Calls `add` with each number below `count`, many to a transaction.
    void Fill(int count, const std::function<void(Transaction&, int)>& add);
    /// Before `Serve`. The users are signed in, and rich.
    void AddUsers(int count);

    /// Starts one more process, and answers its port.
    uint16_t Serve();
    const ServerProcess& Process() const { return m_Processes.front(); }
    /// The time that the writing threads of all the processes have spent on a processor so far.
    double WriterMilliseconds() const;

    Headers AsOperator() const { return Bearer(m_Filler.GetSettings().secrets.operatorToken); }

    struct User {
        std::string uid;
        std::string idToken;
    };
    std::vector<User> users;

private:
    TestServer m_Filler;
    std::list<ServerProcess> m_Processes;
};

/// Opens cases with 256 clients at once, and gives the openings per second.
double MeasureOpenCases(const std::string& work, Rig::Kind kind, int users, int processes = 1, bool byUser = false);

// The benchmarks
void MeasureOpenCase();
void MeasureOpenCaseOnPostgres();
void MeasureGetConfig();
void MeasureQueries();
void MeasureLiveConnections();

}  // namespace server
