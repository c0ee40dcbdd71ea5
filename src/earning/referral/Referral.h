#pragma once

#include "platform/runtime/Component.h"
#include "platform/sdk/InviteSdk.h"

/// The signed-in user's invite link, and the ways of sending it.
class Referral : public Component, public Singleton<Referral> {
public:
    using Channels = std::optional<std::vector<InviteChannel>>;

    static void Init();
    static void Reset();
    static bool IsInitialized() { return InviteSdk::Get().IsInitialized(); }

    /// Answers inside the call once the link is known, and not at all when it cannot be had.
    static void GetUrl(Callback<const QString&> callback);
    /// "nativeshare" is the system's share sheet.
    static void Send(const QString& channel, Callback<bool /*sent*/> callback = {});
    /// Those that remote config allows, in its order; nothing when the service fails.
    static void GetAvailableChannels(Callback<const Channels&> callback);

protected:
    void OnStart() override;

private:
    QString m_ReferralURL;
    Channels m_AvailableChannels;
};
