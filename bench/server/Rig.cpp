/*
 * Fills a store through m_Filler, then starts server processes on the same settings and reads how
 * long their writer threads ran. Fill and AddUsers go through m_Filler, which Serve stops, so all
 * the data has to be in before the first process starts.
 */
#include "bench/server/Rig.h"

#include <filesystem>
#include <fstream>

#include "server/accounts/Tokens.h"

namespace server {
namespace {

// Replaces any configure hook already in the options. An empty databaseUrl selects SQLite, so for
// Postgres the URL in the settings stays as it is.
TestServerOptions On(Rig::Kind kind, TestServerOptions options) {
    options.configure = [kind](Settings& settings) {
        settings.clock = std::chrono::system_clock::now;
        if (kind == Rig::Kind::Sqlite) settings.databaseUrl.clear();
    };
    return options;
}

}  // namespace

Rig::Rig(Kind kind, TestServerOptions options) : m_Filler(On(kind, std::move(options))) {}

void Rig::Fill(int count, const std::function<void(Transaction&, int)>& add) {
    constexpr int kAtOnce = 1000;
    // A count of 2500 takes three transactions: 0 to 999, 1000 to 1999 and 2000 to 2499.
    for (int first = 0; first < count; first += kAtOnce) {
        m_Filler.Write([&](Transaction& tx) {
            for (int number = first; number < std::min(first + kAtOnce, count); ++number) add(tx, number);
        });
    }
}

void Rig::AddUsers(int count) {
    Fill(count, [this](Transaction& tx, int) {
        // 14 bytes give 28 hex digits, as long as the uids of CreateAccount.
        const QString uid = QByteArray::fromStdString(tx.Random().Bytes(14)).toHex();
        tx.CreateUser(uid);
        tx.Credit(uid, 100'000'000, "bench");
        users.push_back({uid.toStdString(), IssueIdToken(tx, uid, IssueRefreshToken(tx, uid))});
    });
}

double Rig::WriterMilliseconds() const {
    double nanoseconds = 0;
    for (const ServerProcess& process : m_Processes) {
        for (const auto& task :
             std::filesystem::directory_iterator("/proc/" + std::to_string(process.Id()) + "/task")) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            double onProcessor = 0;
            // The first number in schedstat is the thread's processor time in nanoseconds. A
            // thread that ends during the walk cannot be read and adds nothing.
            if (name == "writer" && std::ifstream(task.path() / "schedstat") >> onProcessor) nanoseconds += onProcessor;
        }
    }
    return nanoseconds / 1e6;
}

uint16_t Rig::Serve() {
    // On SQLite a server holds the writer's lock, and a new process would wait for it.
    m_Filler.Stop();
    return m_Processes.emplace_back(SandboxArguments(m_Filler.GetSettings()), "/dev/stderr").AwaitPort();
}

}  // namespace server
