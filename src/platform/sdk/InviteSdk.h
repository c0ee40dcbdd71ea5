#pragma once

#include <optional>
#include <vector>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Singleton.h"
#include "platform/sdk/IncomingLinks.h"

/// A way of sharing, such as a messenger.
struct InviteChannel {
    QString id;
    QString name;
    QString iconUrl;
};

/// The side of the invite-link service that makes and sends links. It reports who came by one to our server, never to
/// the app.
class InviteSdk : public Singleton<InviteSdk> {
public:
    struct Identity {
        QString providerId;
        QString userId;
        QString accessToken;
    };
    struct Error {
        int code = 0;
        QString message;
    };
    using Failure = Callback<const Error&>;

    virtual ~InviteSdk() = default;

    /// For the channels that are offered only with a plug-in of their own.
    virtual void RegisterChannelPlugin(const QString& channelId) = 0;

    virtual void Init(const Identity& identity, Action success, Failure failure) = 0;
    virtual void Reset(Action success, Failure failure) = 0;
    virtual bool IsInitialized() const = 0;
    /// The service's own id of the user.
    virtual QString CurrentUserId() const = 0;

    virtual void CreateLink(const LinkParams& params, Callback<const QString& /*url*/> success, Failure failure) = 0;
    virtual void GetAvailableChannels(Callback<const std::vector<InviteChannel>&> success, Failure failure) = 0;
    /// With the service's standard text.
    virtual void Send(const QString& channelId, Action success, Action cancelled, Failure failure) = 0;
};
