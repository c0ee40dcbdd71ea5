#pragma once

#include <limits>

#include "platform/runtime/Component.h"
#include "platform/sdk/AdMediation.h"
#include "sandbox/SandboxNetwork.h"

/// Stands in for the ad mediation: an ad is a short countdown that can be closed early. A video that ran to its end is
/// confirmed to the server, and only then rewarded. It is active while an ad is up.
class SandboxAds : public Component, public AdMediation {
    VIEW_MODEL
    PROPERTY(QString, placement, m_Placement)
    PROPERTY(bool, rewarded, m_Rewarded)
    PROPERTY(int, secondsLeft, m_SecondsLeft)
    PROPERTY(float, progress, m_Progress)
    /// The countdown is over, and the server is being told.
    PROPERTY(bool, confirming, m_Confirming)

public:
    SandboxAds() { SetActive(false); }

    SandboxFaults faults;

    Q_INVOKABLE void Close();

    void SetConsent(bool) override {}
    void SetUserId(const QString& userId) override { m_UserId = userId; }
    void SetDynamicUserId(const QString& userId) override { m_DynamicUserId = userId; }
    void Start(const QString& appKey) override;
    void StartAdQuality(const QString&, const QString&) override {}
    void SetAppPaused(bool paused) override { m_Paused = paused; }
    QString AdvertiserId() const override;

    bool IsRewardedVideoAvailable() const override { return HasLoaded(m_VideoAskedAt); }
    void SetRewardedServerParameters(const QMap<QString, QString>& parameters) override { m_Parameters = parameters; }
    void ShowRewardedVideo(const QString& placement, Handlers handlers) override;

    void LoadInterstitial() override { m_InterstitialAskedAt = std::min(m_InterstitialAskedAt, Time::Now()); }
    bool IsInterstitialReady() const override { return HasLoaded(m_InterstitialAskedAt); }
    void ShowInterstitial(const QString& placement, Handlers handlers) override;

    bool IsOfferwallAvailable() const override;
    void SetOfferwallShowFailedHandler(Action handler) override { m_OfferwallShowFailed = std::move(handler); }
    void ShowOfferwall(const QString& placement) override;

protected:
    bool OnBackKey() override;

private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    bool HasLoaded(double askedAt) const;
    void Show(const QString& placement, bool rewarded, Handlers handlers);
    Routine Play(float seconds);
    void Confirm();

    QString m_UserId;
    QString m_DynamicUserId;
    QMap<QString, QString> m_Parameters;
    Handlers m_Handlers;
    Action m_OfferwallShowFailed;
    double m_VideoAskedAt = kNever;
    double m_InterstitialAskedAt = kNever;
    bool m_Paused = false;
};
