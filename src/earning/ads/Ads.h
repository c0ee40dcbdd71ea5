#pragma once

#include "core/records/Configs.h"
#include "earning/ads/FyberOfferWallCallbacks.h"
#include "platform/runtime/Component.h"

/// The one entry to rewarded videos, interstitials and the providers' offerwalls. It never adds coins: the networks
/// report to the server, and the balance arrives with the user record.
class Ads : public Component, public Singleton<Ads>, private AyetStudiosSdk::BalanceListener {
public:
    /// The placement whose videos the server pays coins for.
    static constexpr auto kExtraCoins = "ExtraCoins";
    static constexpr bool IsIdfaGaidTrackingEnabled = false;

    Ads();

    /// Starts every SDK for this user; once per sign-in.
    static void Initialize(const QString& userId);
    /// The mediation's own wall stays bound to the first user of the run.
    static bool IsIronSourceOfferWallValid();

    // AdsVideos.cpp. Each callback runs at most once, and inside the call when nothing is shown.

    /// When there is no reward the user has been told why.
    static void ShowRewardedVideo(const QString& placement, Callback<bool /*shown*/, bool /*rewarded*/> callback);
    static bool IsRewardedVideoReady();
    static bool IsRewardedVideoCapped(const QString& placement);
    static int GetRewardedVideoCooldownSeconds(const QString& placement);
    /// Shows none while the last ad ended too short a time ago, unless in `testMode`.
    static void ShowInterstitial(const QString& placement, Callback<bool /*shown*/> callback, bool testMode = false);
    static bool IsInterstitialReady();

    // AdsOfferwalls.cpp. Each asks for tracking first on iOS, and says so when its wall cannot be shown. Screens open
    // walls through `Tasks::OpenOfferWallStatic`.

    static void ShowIronSourceOfferWall();
    static void ShowFyberOfferWall();
    static void ShowTapJoyOfferWall();
    static void ShowOfferToroOfferWall();
    static void ShowAyetStudiosOfferWall();
    static void ShowAdGemOfferWall();
    static void ShowPollfishOfferWall();
    static void ShowAdjoeOfferWall(bool skipProfileSetup);

private:
    class Showing;

    void LoadCredentials();
    QString Credential(const QString& key) const { return CREDENTIALS.value(key); }
    /// Of a key that ends in "_IOS" on iOS, and in "_ANDROID" everywhere else.
    QString PlatformCredential(const QString& key) const;
    void StartMediation(const QString& userId);
    void StartFyber(const QString& userId);
    void StartTapJoy(const QString& userId);
    /// Connects first if need be.
    Routine RequestTapJoyContent(QString userId);

    // Coins come from our server alone.
    void userBalanceInitialized(int, int, int) override {}
    void userBalanceChanged(int, int, int) override {}

    static void ReportRewardedAdWatched(const QString& placement);

    Routine OpenTapJoy();
    static void ShowOfferWallInfoForPause();
    static Routine ShowOfferWallInfoForBrowser();

    OrderedMap<QString> CREDENTIALS;
    QString m_IronSourceOfferWallID;
    FyberOfferWallCallbacks m_FyberCallbacks;
    FyberSdk::Requester m_FyberRequester;
    QString m_TapJoyPlacement;
    RoutineHandle m_TapJoyOpening;
    RoutineHandle m_BrowserInfo;

    OrderedMap<RewardedAdConfig> m_RewardedAdConfigs;
    double m_LastAdShowTime = 0;
};
