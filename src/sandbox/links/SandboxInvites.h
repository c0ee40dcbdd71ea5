#pragma once

#include "platform/runtime/Component.h"
#include "platform/sdk/InviteSdk.h"

/// Stands in for the invite-link service. A link names its user under "invitedBy"; the device remembers who that was,
/// and reports it once somebody signs in. It is active while the share sheet of a channel is up.
class SandboxInvites : public Component, public InviteSdk {
    VIEW_MODEL
    PROPERTY(QString, channel, m_Channel)
    PROPERTY(QString, link, m_Link)

public:
    SandboxInvites() { SetActive(false); }

    /// The app has been opened by a link with this payload.
    static void NoteLink(const LinkParams& params);

    void RegisterChannelPlugin(const QString& channelId) override { m_Plugins << channelId; }
    void Init(const Identity& identity, Action success, Failure failure) override;
    void Reset(Action success, Failure failure) override;
    bool IsInitialized() const override { return !m_UserId.isEmpty(); }
    QString CurrentUserId() const override;
    void CreateLink(const LinkParams& params, Callback<const QString&> success, Failure failure) override;
    void GetAvailableChannels(Callback<const std::vector<InviteChannel>&> success, Failure failure) override;
    void Send(const QString& channelId, Action success, Action cancelled, Failure failure) override;

    /// There is nobody to send the link to, so it goes to the clipboard.
    Q_INVOKABLE void SendButton();
    Q_INVOKABLE void CancelButton();

protected:
    bool OnBackKey() override;

private:
    std::vector<InviteChannel> Channels() const;
    QString LinkWith(LinkParams params) const;
    /// Runs `success` a moment later, or `failure` without a user or a connection.
    void Answer(std::function<void()> success, Failure failure);
    void ReportInvite();

    QString m_UserId;
    QStringList m_Plugins;
    Action m_Sent;
    Action m_Cancelled;
};
