/*
 * Runs the server executable as a child process and waits for it with blocking calls. The
 * constructor starts it, AwaitPort reads where it listens, and the destructor kills it and waits
 * for its end.
 */
#include "tests/server/support/ServerProcess.h"

#include <csignal>
#include <sys/prctl.h>

namespace server {

// Port 0 lets the system choose, which is why the port must be read from the output.
QStringList SandboxArguments(const Settings& settings) {
    QStringList arguments{"--sandbox", "--port", "0", "--content", settings.contentDir.c_str()};
    return settings.databaseUrl.empty() ? arguments << "--data" << settings.dataDir.c_str()
                                        : arguments << "--database" << settings.databaseUrl.c_str();
}

ServerProcess::ServerProcess(const QStringList& arguments, const QString& logFile) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys().filter("MORVINT_")) environment.remove(name);
    m_Process.setProcessEnvironment(environment);
    // Covers a test process that dies without running destructors. Linux sends this signal when
    // the thread that started the child ends, so that thread must outlive the server's use.
    m_Process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    if (logFile.isEmpty()) {
        m_Process.setProcessChannelMode(QProcess::MergedChannels);
    } else {
        m_Process.setStandardErrorFile(logFile, QIODevice::Append);
    }
    m_Process.start(MORVINT_SERVER_PROGRAM, arguments);
}

ServerProcess::~ServerProcess() {
    Kill();
    AwaitExit();
}

uint16_t ServerProcess::AwaitPort() {
    while (!m_Process.canReadLine() && m_Process.waitForReadyRead(120'000)) continue;
    return m_Process.readLine().trimmed().split(':').last().toUShort();
}

int ServerProcess::AwaitExit() {
    // A process that outlasts the default wait of 30 seconds also yields -1.
    const bool exited = m_Process.waitForFinished() && m_Process.exitStatus() == QProcess::NormalExit;
    return exited ? m_Process.exitCode() : -1;
}

}  // namespace server
