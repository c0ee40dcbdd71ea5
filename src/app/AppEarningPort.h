/*
 * Forwards the store's requests for ads and raffle previews to static functions of the earning
 * features, and keeps no state of its own.
 */
#pragma once

#include "earning/ads/Ads.h"
#include "earning/raffles/RafflePreviewPopup.h"
#include "platform/runtime/Component.h"
#include "store/EarningPort.h"

/// Connects the store's calls into the earning features.
class AppEarningPort : public Component, public EarningPort {
public:
    // Ads
    bool IsRewardedVideoReady() override { return Ads::IsRewardedVideoReady(); }
    // `done` is handed on untouched, so Ads decides when it runs and with which flags.
    void ShowRewardedVideo(const QString& placement, Callback<bool, bool> done) override {
        Ads::ShowRewardedVideo(placement, done);
    }
    void ShowInterstitial(const QString& placement, Callback<bool> done) override {
        Ads::ShowInterstitial(placement, done);
    }

    // Tasks

    // Raffles
    void ShowRafflePreview(const Raffle& raffle) override { RafflePreviewPopup::Setup(raffle); }
};
