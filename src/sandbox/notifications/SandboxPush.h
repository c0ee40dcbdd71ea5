#pragma once

#include "platform/runtime/Component.h"
#include "platform/sdk/PushMessaging.h"

/// Stands in for push messaging with the server's live connection, so messages arrive only while the app runs.
class SandboxPush : public Component, public PushMessaging {
public:
    void SetTokenRegistrationOnStart(bool) override {}
    void RequestToken(Callback<const QString&> done) override;
    void SetMessageHandler(Callback<const Message&> handler) override;
};
