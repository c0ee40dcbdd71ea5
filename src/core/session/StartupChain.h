#pragma once

#include "core/records/Json.h"
#include "platform/runtime/Callback.h"

class SessionManager;

/// One attempt to get from a sign-in to the main scene: the user's record, the remote config, the server config.
/// Destroying it calls off whatever it is waiting for.
class StartupChain : public QObject {
public:
    /// How long the user waits for the sign-in, or for the record, before being asked what to do.
    static constexpr int kPatienceSeconds = 8;

    explicit StartupChain(SessionManager& session);
    ~StartupChain() override;

    /// Logs a step with the time at which it was reached.
    static void Log(const char* step);

private:
    void OnUserManaged(bool success, const json::value& userManaged);
    void OnRecordOverdue();
    void OnRecordReady();
    void LaunchApp();
    void OnRemoteConfig(bool success);
    void OnServerConfig(bool success);
    void OfferRetry();
    void ExplainConnectionProblems();
    void OnMainScene();

    SessionManager& m_Session;
};
