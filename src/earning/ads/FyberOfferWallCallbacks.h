/*
 * Listens to the offerwall SDK and holds its latest wall in an optional that both kinds of refusal
 * empty, so a set value means that the last of these answers brought a wall.
 */
#pragma once

#include <optional>

#include <QDebug>

#include "platform/sdk/OfferwallSdks.h"

/// Keeps the wall that the provider last offered.
struct FyberOfferWallCallbacks final : FyberSdk::Listener {
    std::optional<FyberSdk::Wall> OfferWall;

    void OnAdAvailable(const FyberSdk::Wall& ad) override { OfferWall = ad; }
    void OnAdNotAvailable(const QString& adFormat) override {
        OfferWall.reset();
        qInfo().noquote() << "[FyberOfferWallCallbacks] OnAdNotAvailable:" << adFormat;
    }
    void OnRequestError(const QString& error) override {
        OfferWall.reset();
        qInfo().noquote() << "[FyberOfferWallCallbacks] OnRequestError:" << error;
    }
};
