#pragma once

#include "platform/sdk/IncomingLinks.h"

/// Messages that the operator sends to this device. Any call may throw when the service is unavailable.
class PushMessaging : public Singleton<PushMessaging> {
public:
    struct Message {
        QString from;
        QString messageType;
        LinkParams data;
    };

    virtual ~PushMessaging() = default;

    virtual void SetTokenRegistrationOnStart(bool enabled) = 0;
    /// The token is empty when the request failed.
    virtual void RequestToken(Callback<const QString&> done) = 0;
    virtual void SetMessageHandler(Callback<const Message&> handler) = 0;
};
