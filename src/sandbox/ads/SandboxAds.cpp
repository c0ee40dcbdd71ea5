/*
 * Plays an ad as a countdown and calls the handlers given for it. Both kinds of ad run through
 * Show and Play; at the end a rewarded video goes on to Confirm, which reports to the server
 * before it closes, while an interstitial closes at once. The ask times, the faults and the active
 * state together decide whether an ad is ready.
 */
#include "sandbox/ads/SandboxAds.h"

#include <QUuid>

#include "core/util/Scenes.h"
#include "platform/device/Device.h"
#include "platform/runtime/Easing.h"
#include "sandbox/offerwalls/SandboxOfferwall.h"

namespace {

constexpr float kVideoSeconds = 5;
constexpr float kInterstitialSeconds = 3;
constexpr auto kWall = "ironSource";

}  // namespace

// SetUserId has to come first, as the wall takes its user from here. A wall that already has a
// user is left as it is.
void SandboxAds::Start(const QString& appKey) {
    m_VideoAskedAt = Time::Now();
    auto& wall = SandboxOfferwall::Get().Account(kWall);
    if (wall.userId.isEmpty()) wall.Start(appKey, m_UserId);
}

// A version 5 UUID is computed from its input, so a device keeps the same id across starts.
QString SandboxAds::AdvertiserId() const {
    return QUuid::createUuidV5(QUuid(), Device::Get().UniqueId()).toString(QUuid::WithoutBraces);
}

// An ad asked for at 10 with a delay of 2 is ready from 12. One never asked for has an infinite
// time, which no clock reaches.
bool SandboxAds::HasLoaded(double askedAt) const {
    return !faults.noFill && !IsActive() && Time::Now() >= askedAt + faults.delay;
}

void SandboxAds::ShowRewardedVideo(const QString& placement, Handlers handlers) {
    if (faults.fails || !IsRewardedVideoAvailable()) return handlers.showFailed();
    Show(placement, true, std::move(handlers));
}

void SandboxAds::ShowInterstitial(const QString& placement, Handlers handlers) {
    if (faults.fails || !IsInterstitialReady()) return handlers.showFailed();
    // Uses up the loaded ad: LoadInterstitial has to be called again before the next one.
    m_InterstitialAskedAt = kNever;
    Show(placement, false, std::move(handlers));
}

void SandboxAds::Show(const QString& placement, bool rewarded, Handlers handlers) {
    m_Placement = placement;
    m_Rewarded = rewarded;
    m_Handlers = std::move(handlers);
    SetActive(true);
    StartWhileShown(Play(rewarded ? kVideoSeconds : kInterstitialSeconds));
}

Routine SandboxAds::Play(float seconds) {
    m_Progress = 0;
    while (m_Progress < 1) {
        // Rounded up, so halfway through 5 seconds it shows 3, and it does not show 0 while the ad
        // still runs.
        m_SecondsLeft = int(std::ceil((1 - m_Progress) * seconds));
        co_await NextFrame();
        if (!m_Paused) m_Progress = MoveToward(m_Progress, 1, 1 / seconds);
    }
    m_Rewarded ? Confirm() : Close();
}

void SandboxAds::Confirm() {
    json::object report =
        JsonObject({{"uid", m_DynamicUserId}, {"placement", *m_Placement}, {"packageId", Utils::GetPackageId()}});
    for (const auto& [key, value] : m_Parameters.asKeyValueRange()) report[key.toStdString()] = ToJson(value);

    const auto answered = [this](bool confirmed) {
        m_Confirming = false;
        // Copied before Close, which empties m_Handlers. The flag above must fall first too, or
        // Close would return early. So `closed` runs before `rewarded`.
        const Action rewarded = m_Handlers.rewarded;
        Close();
        if (confirmed) rewarded();
    };
    m_Confirming = true;
    SendSandboxPostback("ads", std::move(report), {this, answered});
}

void SandboxAds::Close() {
    // While the server is being told, neither the button nor the back key closes the ad.
    if (!IsActive() || m_Confirming) return;
    SetActive(false);
    if (m_Rewarded) m_VideoAskedAt = Time::Now();
    // The handlers are emptied before `closed` runs, so an ad shown from within it keeps its own.
    std::exchange(m_Handlers, {}).closed();
}

bool SandboxAds::OnBackKey() {
    Close();
    return true;
}

bool SandboxAds::IsOfferwallAvailable() const {
    return SandboxOfferwall::Get().Account(kWall).HasFill();
}

void SandboxAds::ShowOfferwall(const QString& placement) {
    if (SandboxOfferwall::Get().Account(kWall).faults.fails) return m_OfferwallShowFailed();
    SandboxOfferwall::Get().Show(kWall, placement);
}
