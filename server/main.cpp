#include <csignal>
#include <iostream>
#include <sys/resource.h>

#include "server/CommandLine.h"
#include "server/Server.h"
#include "server/money/Audit.h"

namespace {

using namespace server;

/// Every live connection takes a file descriptor, and the usual soft limit is 1,024.
void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

int Serve(const Settings& settings) {
    // Blocked before any thread starts, so that only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A closed log pipe and a file size limit are then failed writes, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    RaiseFileLimit();

    const Server running(settings);
    std::cout << "Listening on " << running.Url() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}

int RunAudit(const Settings& settings) {
    const AuditReport report = Audit(settings);
    for (const std::string& fault : report.faults) std::cout << fault << '\n';
    std::cout << report.users << " users checked, " << report.faults.size() << " faults\n";
    return report.faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine command = ParseCommandLine(argc, argv);
        switch (command.action) {
            case CommandLine::Action::Serve: return Serve(command.settings);
            case CommandLine::Action::Audit: return RunAudit(command.settings);
            case CommandLine::Action::Help: std::cout << command.help; return 0;
        }
    } catch (const std::exception& error) {
        std::cerr << "morvint-server: " << error.what() << '\n';
    }
    return 2;
}
