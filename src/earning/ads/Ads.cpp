/*
 * Starts the ad and offerwall SDKs for the signed-in user and keeps what later showing needs, such
 * as credentials, the Fyber request and the TapJoy placement. Initialize loads the credentials
 * before the SDKs, because each start looks up its keys in them. TapJoy connects in a routine that
 * may outlast the call, and the rewarded placements arrive once the remote configuration is ready.
 */
#include "earning/ads/Ads.h"

#include <QFile>
#include <QGuiApplication>

#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/util/DelayedTasks.h"
#include "earning/tasks/PendingTasks.h"
#include "platform/Settings.h"
#include "platform/sdk/AdMediation.h"
#include "shell/overlays/InfoToast.h"

namespace {

void UpdateAdvertisingId() {
    UserNode::UserManaged* user = SessionManager::GetUserManaged();
    const QString id = AdMediation::Get().AdvertiserId();
    // The record is saved only when the identifier has changed, so a repeated sign-in on the same
    // device costs no write.
    if (!user || user->advertisingId == id) return;
    user->advertisingId = id;
    SessionManager::SaveUserNode();
}

}  // namespace

Ads::Ads() {
    Add<PendingTasks>();
    // The cast gives null when the application has no GUI, and pausing is then not followed.
    if (const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
            // An inactive application, which is visible but not in front, does not count as
            // paused.
            AdMediation::Get().SetAppPaused(state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden);
        });
    }
}

void Ads::Initialize(const QString& userId) {
    Ads& ads = Get();
    const auto loadPlacements = [&ads] {
        const auto configs = RemoteConfig::GetObject<OrderedMap<RewardedAdConfig>>("RewardedAdConfigs");
        // Without the entry the map is emptied, so placements from an earlier sign-in do not
        // linger.
        ads.m_RewardedAdConfigs = configs ? *configs : OrderedMap<RewardedAdConfig>();
    };
    Utils::DelayedTask(&RemoteConfig::IsReady, {&ads, loadPlacements});

    ads.LoadCredentials();
    ads.StartMediation(userId);
    UpdateAdvertisingId();
    ads.StartFyber(userId);
    ads.StartTapJoy(userId);

    const Platform platform = Settings::Get().platform;
    // In the editor the mediation, Fyber and TapJoy have been started by now; the SDKs below are
    // left alone.
    if (platform == Platform::Editor) return;
    AyetStudiosSdk::Get().Start(ads.PlatformCredential("AYET_STUDIOS_PLACEMENT"), userId, ads);
    PollfishSdk::Get().Start(ads.PlatformCredential("POLLFISH_KEY"),
                             {.releaseMode = true, .rewardMode = true, .offerwallMode = true, .requestId = userId});
    if (platform == Platform::Android) AdjoeSdk::Get().Start(ads.Credential("ADJOE_APP_HASH"), userId);
}

bool Ads::IsIronSourceOfferWallValid() {
    return SessionManager::GetUserID() == Get().m_IronSourceOfferWallID;
}

void Ads::LoadCredentials() {
    QFile asset(":/credentials.json");
    asset.open(QIODevice::ReadOnly);
    // The map is rebuilt from the bundled file at each sign-in, which also drops earlier
    // overrides. Text that does not parse leaves it empty, and lookups then give empty strings.
    CREDENTIALS = TryFromJsonText<OrderedMap<QString>>(asset.readAll().toStdString()).value_or(OrderedMap<QString>());

    const auto overrides = RemoteConfig::GetObject<OrderedMap<QString>>("OverrideOfferwallCredentials");
    if (!overrides) return;
    for (const auto& [key, value] : *overrides) {
        // An override replaces or adds a single key, and the other keys keep their bundled values.
        // The log gets the key without the value, so that no credential ends up there.
        CREDENTIALS[key] = value;
        qInfo().noquote() << "[Ads] Credential override:" << key;
    }
}

QString Ads::PlatformCredential(const QString& key) const {
    // "IRON_SOURCE_KEY" becomes "IRON_SOURCE_KEY_IOS" on iOS and "IRON_SOURCE_KEY_ANDROID"
    // elsewhere, the editor included.
    return Credential(key + (Settings::Get().platform == Platform::IOS ? "_IOS" : "_ANDROID"));
}

void Ads::StartMediation(const QString& userId) {
    AdMediation& sdk = AdMediation::Get();
    const QString appKey = PlatformCredential("IRON_SOURCE_KEY");
    sdk.SetConsent(true);
    sdk.SetUserId(userId);
    sdk.SetDynamicUserId(userId);
    // Set once per run. If A signs in and then B, it stays A: the wall counts as invalid for B,
    // and as valid again when A returns.
    if (m_IronSourceOfferWallID.isEmpty()) m_IronSourceOfferWallID = userId;
    sdk.Start(appKey);
    sdk.StartAdQuality(appKey, userId);
    sdk.LoadInterstitial();
    // Asking makes it load them.
    sdk.IsRewardedVideoAvailable();
    sdk.IsOfferwallAvailable();
    sdk.SetOfferwallShowFailedHandler({this, [] { InfoToast::Inform(TTag::OFFERWALL_NOT_READY); }});
}

void Ads::StartFyber(const QString& userId) {
    FyberSdk::Get().Start(PlatformCredential("FYBER_APP_ID"), userId, Credential("FYBER_TOKEN"));
    // Kept as a member because the same request is sent again after each attempt to show the wall.
    // The listener points into this object, so it lives as long as the request does.
    m_FyberRequester = {
        .placement = PlatformCredential("FYBER_PLACEMENT"), .closeOnRedirect = false, .listener = &m_FyberCallbacks};
    FyberSdk::Get().Request(m_FyberRequester);
}

void Ads::StartTapJoy(const QString& userId) {
    TapJoySdk& sdk = TapJoySdk::Get();
    sdk.SetUserConsent("1");
    // Content is used up once shown, so its dismissal asks for the next one for the same
    // placement.
    sdk.SetContentDismissedHandler({this, [&sdk](const QString& placement) { sdk.RequestContent(placement); }});
    // A routine left from an earlier sign-in could still be waiting for the connection and would
    // then set the former user's identifier.
    m_TapJoyOpening.Stop();
    m_TapJoyOpening = Start(RequestTapJoyContent(userId));
}

// The identifier is taken by value because the routine goes on after its caller has returned, when
// a reference might be dangling.
Routine Ads::RequestTapJoyContent(QString userId) {
    TapJoySdk& sdk = TapJoySdk::Get();
    if (!sdk.IsConnected()) sdk.Connect(PlatformCredential("TAP_JOY_KEY"));
    co_await Until([&] { return sdk.IsConnected(); });
    sdk.SetUserId(userId);
    // Stored for OpenTapJoy, which awaits this routine and then checks and shows this placement.
    m_TapJoyPlacement = PlatformCredential("TAP_JOY_PLACEMENT");
    sdk.RequestContent(m_TapJoyPlacement);
}
