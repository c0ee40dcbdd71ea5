/*
 * Decides whether an ad may run, shows it through the mediation SDK and turns the SDK's events
 * into one answer for the caller. A rewarded request must pass the pacing, fill and cap checks,
 * then a Showing component holds the callback until a reward, a failure or the closing settles it.
 * Rewarded views are counted in the user record, which the pacing and cap checks read the next
 * time. Both kinds of ad stamp the same last-show time, and ShowInterstitial measures its minimum
 * interval from that.
 */
#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/records/AdCaps.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "earning/ads/Ads.h"
#include "platform/sdk/AdMediation.h"
#include "shell/overlays/InfoToast.h"

namespace {

/// A reward may trail the closing of its video.
constexpr double kLateRewardSeconds = 0.25;

/// Null for a placement that the user never watched.
const RewardedAdInfo* Watched(const QString& placement) {
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    return user ? user->rewardedAdInfos.find(placement) : nullptr;
}

}  // namespace

/// One request for a rewarded video. The SDK's events reach it for as long as it lives.
class Ads::Showing : public Component {
public:
    Showing(QString placement, Callback<bool, bool> callback)
        : m_Placement(std::move(placement)), m_Callback(std::move(callback)) {}

    // Closing does not settle the request at once. It starts a short wait, because the reward
    // event may still be on its way.
    AdMediation::Handlers Handlers() {
        return {.showFailed = {this, [this] { End(false, TTag::NO_AD_FILL_MESSAGE); }},
                .closed = {this, [this] { Start(EndAfterClose()); }},
                .rewarded = {this, &Showing::OnRewarded}};
    }

private:
    // The view is counted before the callback runs, so a caller that asks for the cooldown from
    // there already gets the new one. The component stays until the video closes or fails.
    void OnRewarded() {
        Ads::Get().m_LastAdShowTime = Time::Real();
        ReportRewardedAdWatched(m_Placement);
        if (!std::exchange(m_Answered, true)) m_Callback(true, true);
    }

    // With a close at 10.00 s and a reward at 10.10 s, OnRewarded answers (true, true) and the End
    // at 10.25 s finds the request answered. Without a reward by then, the caller gets (true,
    // false) and the user a toast.
    Routine EndAfterClose() {
        co_await Seconds(kLateRewardSeconds);
        Ads::Get().m_LastAdShowTime = Time::Real();
        End(true, TTag::NO_AD_REWARD_MESSAGE);
    }

    void End(bool shown, TTag whyNoReward) {
        // Comes before the early return, so that a request which its reward has already answered
        // is removed as well.
        Destroy();
        if (std::exchange(m_Answered, true)) return;
        InfoToast::Inform(whyNoReward);
        m_Callback(shown, false);
    }

    QString m_Placement;
    Callback<bool, bool> m_Callback;
    bool m_Answered = false;
};

// The callback receives whether a video was shown and whether it earned the reward. A refusal here
// gives false for both, before the function returns.
void Ads::ShowRewardedVideo(const QString& placement, Callback<bool, bool> callback) {
    if (const int cooldown = GetRewardedVideoCooldownSeconds(placement); cooldown > 0) {
        InfoToast::Inform(Translator::Translate(TTag::REWARDED_AD_PACING, Utils::GetReadableTimeSpan(cooldown, true)));
        return callback(false, false);
    }
    // A capped placement shows the same message as a missing ad, but only the missing ad is
    // reported as a fill problem.
    if (const bool ready = IsRewardedVideoReady(); !ready || IsRewardedVideoCapped(placement)) {
        InfoToast::Inform(TTag::NO_AD_FILL_MESSAGE);
        callback(false, false);
        if (!ready) Analytics::Report("adFillProblemRewarded");
        return;
    }

    AdMediation& sdk = AdMediation::Get();
    sdk.SetRewardedServerParameters({{"user_id", SessionManager::GetUserID()},
                                     {"rewards", QString::number(Utils::GetConfigValue("CoinsForRewarded", 1))}});
    // Only the SDK gets the default name. Showing keeps the empty placement, and so its view is
    // not counted.
    sdk.ShowRewardedVideo(placement.isEmpty() ? "DefaultRewardedVideo" : placement,
                          Get().Add<Showing>(placement, std::move(callback)).Handlers());
    Analytics::Report("adShownRewarded", {{"placement", placement}});
}

bool Ads::IsRewardedVideoReady() {
    return AdMediation::Get().IsRewardedVideoAvailable();
}

// A placement without a config has no cap. One that was never watched is checked against a default
// record.
bool Ads::IsRewardedVideoCapped(const QString& placement) {
    const RewardedAdConfig* config = Get().m_RewardedAdConfigs.find(placement);
    if (placement.isEmpty() || !config) return false;
    const RewardedAdInfo* watched = Watched(placement);
    return IsAdCapped(*config, watched ? *watched : RewardedAdInfo(), Utils::GetTimestamp());
}

// Watched at 1000 with a pacing of 60, the placement has 15 seconds left at 1045 and 0 from 1060
// on. The sum is made in 64 bits and clamped before it is narrowed to int.
int Ads::GetRewardedVideoCooldownSeconds(const QString& placement) {
    const RewardedAdConfig* config = Get().m_RewardedAdConfigs.find(placement);
    const RewardedAdInfo* watched = Watched(placement);
    if (placement.isEmpty() || !config || !watched) return 0;
    return int(
        std::clamp<qint64>(qint64(watched->watchTs) + config->secondsPacing - Utils::GetTimestamp(), 0, INT_MAX));
}

void Ads::ReportRewardedAdWatched(const QString& placement) {
    UserNode::UserManaged* user = SessionManager::GetUserManaged();
    // An empty key cannot be stored, and an empty placement has no caps to count for.
    if (!user || placement.isEmpty()) return;
    RewardedAdInfo& watched = user->rewardedAdInfos[placement];
    watched = CountAd(watched, Utils::GetTimestamp());
    SessionManager::SaveUserNode();
}

// `testMode` skips only the interval, not the need for a loaded ad. With an interval of 30, a call
// 20 seconds after the last ad is answered false and reports nothing.
void Ads::ShowInterstitial(const QString& placement, Callback<bool> callback, bool testMode) {
    const double sinceLastAd = Time::Real() - Get().m_LastAdShowTime;
    if (!testMode && sinceLastAd < double(RemoteConfig::GetLong("AdsMinInterval", 30))) return callback(false);

    AdMediation& sdk = AdMediation::Get();
    if (!IsInterstitialReady()) {
        callback(false);
        sdk.LoadInterstitial();
        return Analytics::Report("adFillProblemInterstitial");
    }
    // Runs when the ad closes or fails. The interval therefore counts from the end of an ad, a
    // failed one does not restart it, and the next ad is requested in both cases.
    const auto end = [&sdk, callback](bool shown) {
        if (shown) Get().m_LastAdShowTime = Time::Real();
        callback(shown);
        sdk.LoadInterstitial();
    };
    sdk.ShowInterstitial(placement.isEmpty() ? "DefaultInterstitial" : placement,
                         {.showFailed = {instance, [end] { end(false); }}, .closed = {instance, [end] { end(true); }}});
    Analytics::Report("adShownInterstitial", {{"placement", placement}});
}

bool Ads::IsInterstitialReady() {
    return AdMediation::Get().IsInterstitialReady();
}
