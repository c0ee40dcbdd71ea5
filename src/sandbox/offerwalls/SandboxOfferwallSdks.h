/*
 * Declares thin classes over one shared wall. The user, the faults and the tasks are kept in the
 * wall's accounts, so a class holds only what its interface hands over ahead of a show.
 */
#pragma once

#include <optional>

#include "platform/sdk/OfferwallSdks.h"

// Each provider's interface, served by the wall of `SandboxOfferwall`.

class SandboxFyber : public FyberSdk {
public:
    void Start(const QString& appId, const QString& userId, const QString& securityToken) override;
    void Request(const Requester& requester) override;
    void Show(const Wall& wall) override;
};

class SandboxTapJoy : public TapJoySdk {
public:
    void SetUserConsent(const QString&) override {}
    void SetContentDismissedHandler(Callback<const QString&> handler) override { m_Dismissed = std::move(handler); }
    void Connect(const QString& key) override;
    // Tells only that a key was stored; the user is set separately.
    bool IsConnected() const override { return !m_Key.isEmpty(); }
    void SetUserId(const QString& userId) override;
    void RequestContent(const QString& placement) override;
    bool IsContentReady(const QString& placement) const override;
    void ShowContent(const QString& placement) override;

private:
    QString m_Key;
    // Empty until content is requested, and again once it has been shown.
    std::optional<double> m_RequestedAt;
    // Read when the wall closes, so a handler set while it is up is the one that gets called.
    Callback<const QString&> m_Dismissed;
};

class SandboxAyetStudios : public AyetStudiosSdk {
public:
    void Start(const QString& placement, const QString& externalUserId, BalanceListener& listener) override;
    void Show(const QString& adSlot) override;
};

class SandboxPollfish : public PollfishSdk {
public:
    void Start(const QString& apiKey, const Options& options) override;
    bool IsSurveyPresent() const override;
    void Show() override;
};

class SandboxAdjoe : public AdjoeSdk {
public:
    void Start(const QString& sdkHash, const QString& userId) override;
    bool IsInitialized() const override;
    bool CanShowOfferwall() const override;
    void SetProfile(const Profile& profile) override { m_Profile = profile; }
    void SetClosedHandler(Action handler) override { m_Closed = std::move(handler); }
    void Show() override;
    bool AreTermsAccepted() const override;
    bool IsUsagePermissionGranted() const override;

private:
    // Read at each Show, so a change made while the wall is up appears the next time.
    Profile m_Profile;
    // Copied into the wall at Show, so unlike TapJoy's handler, one set later counts from the next
    // wall on.
    Action m_Closed;
};
