#pragma once

#include "core/records/Prizes.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Singleton.h"

/// What the store needs from the earning features. The app implements it.
class EarningPort : public Singleton<EarningPort> {
public:
    virtual ~EarningPort() = default;

    // Ads
    virtual bool IsRewardedVideoReady() = 0;
    virtual void ShowRewardedVideo(const QString& placement, Callback<bool /*shown*/, bool /*rewarded*/> done) = 0;
    virtual void ShowInterstitial(const QString& placement, Callback<bool /*shown*/> done) = 0;

    // Tasks

    // Raffles
    virtual void ShowRafflePreview(const Raffle& raffle) = 0;
};
