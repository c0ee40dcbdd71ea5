#pragma once

#include <QProcess>

#include "server/Settings.h"

namespace server {

/// For a sandbox on a free port, with the store and the content of those settings.
QStringList SandboxArguments(const Settings& settings);

/// The real executable, with no secrets in its environment. It is killed with this object.
class ServerProcess {
public:
    /// With a `logFile`, standard error goes there rather than into `Output`.
    explicit ServerProcess(const QStringList& arguments, const QString& logFile = {});
    ~ServerProcess();

    /// 0 when it ended without listening.
    uint16_t AwaitPort();
    pid_t Id() const { return pid_t(m_Process.processId()); }

    void Terminate() { m_Process.terminate(); }
    void Kill() { m_Process.kill(); }

    /// -1 when a signal ended it.
    int AwaitExit();
    std::string Output() { return m_Process.readAll().toStdString(); }

private:
    QProcess m_Process;
};

}  // namespace server
