#pragma once

#include <QMap>
#include <QString>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Singleton.h"

/// Serves rewarded videos, interstitials and an offerwall of its own.
class AdMediation : public Singleton<AdMediation> {
public:
    /// One showing ends with `showFailed` or `closed`. A video's `rewarded` may come just before or after `closed`.
    struct Handlers {
        Action showFailed;
        Action closed;
        Action rewarded;
    };

    virtual ~AdMediation() = default;

    virtual void SetConsent(bool consent) = 0;
    /// The offerwall credits the user that was set at the first start, for the whole run.
    virtual void SetUserId(const QString& userId) = 0;
    /// Videos are confirmed for the user that was set last.
    virtual void SetDynamicUserId(const QString& userId) = 0;
    virtual void Start(const QString& appKey) = 0;
    virtual void StartAdQuality(const QString& appKey, const QString& userId) = 0;
    virtual void SetAppPaused(bool paused) = 0;
    virtual QString AdvertiserId() const = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    /// Replaces what the network passes on to our server when it confirms a view.
    virtual void SetRewardedServerParameters(const QMap<QString, QString>& parameters) = 0;
    virtual void ShowRewardedVideo(const QString& placement, Handlers handlers) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const QString& placement, Handlers handlers) = 0;

    virtual bool IsOfferwallAvailable() const = 0;
    virtual void SetOfferwallShowFailedHandler(Action handler) = 0;
    virtual void ShowOfferwall(const QString& placement) = 0;
};
