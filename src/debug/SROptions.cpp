/*
 * Carries out the debug page's actions on the session, invites, ads, reporting and notifications,
 * and supplies its three read-only values. Outcomes come back as toasts, except that the haptic
 * and permission results go to the log. The test notifications all pass through Schedule under one
 * identifier, and cancelling relies on that same identifier.
 */
#include "debug/SROptions.h"

#include "core/analytics/Analytics.h"
#include "core/backend/Database.h"
#include "earning/ads/Ads.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/InviteSdk.h"
#include "platform/sdk/OfferwallSdks.h"
#include "shell/device/VPNChecker.h"
#include "shell/device/Vibration.h"
#include "shell/notifications/Notifications.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/InfoToast.h"
#include "ui/Markup.h"

namespace {

constexpr auto kNotificationId = "SROptionsTest";

QString Word(bool value) {
    return value ? "True" : "False";
}

void Schedule(const QString& title, const QString& body, const QString& subtitle, const LinkParams& payload) {
    // The delay of 15 is written again in the toast's text, so the two have to change together.
    Notifications::ScheduleNotification(kNotificationId, title, body, subtitle, 15, payload);
    InfoToast::Inform("Notification scheduled in 15 seconds from now!");
}

// Serves the notifications that carry a link: the body is fixed, the subtitle stays empty, and
// only the title and payload differ.
void ScheduleLink(const QString& title, const LinkParams& payload) {
    Schedule(title, "Open and check!", {}, payload);
}

}  // namespace

float SROptions::DownloadedKbytes() {
    return Database::GetDownloadedKbytes();
}

// A blank line separates the paths, so that a long path which wraps can still be told from the
// next one. With no paths the value is an empty string.
QString SROptions::SubscribedPaths() {
    return Database::GetSubscribedPaths().join("\n\n");
}

QString SROptions::FetchedPaths() {
    return Database::GetFetchedPaths().join("\n\n");
}

void SROptions::Copy_User_Data() {
    const UserNode* user = SessionManager::GetUserNode();
    // Without a user record a null JSON value takes the record's place, so the identifier is still
    // copied.
    Device::Get().SetClipboard(SessionManager::GetUserID() + " => " +
                               ToQString(JsonText(user ? ToJson(*user) : json::value())));
    InfoToast::Inform(TTag::COPIED_TO_CLIPBOARD);
}

void SROptions::Test_Android_Haptic() {
    // Building the log line is what triggers the haptic; the logged word is the result of that
    // call.
    qInfo().noquote() << "Available: " + Word(Vibration::VibrateHaptic("REJECT"));
}

void SROptions::Check_VPN() {
    InfoToast::Inform("VPN status: " + Word(VPNChecker::IsActive()));
}

void SROptions::Log_Out() {
    SessionManager::LogOut();
}

// The channel goes to the SDK as it is given, so the strings in the header's invite slots must be
// names that the SDK knows.
void SROptions::SendInvite(const QString& channel) {
    const auto failed = [](const InviteSdk::Error& error) {
        InfoToast::Inform("Failed to send invite url, error:" + Literal(error.message));
    };
    InviteSdk::Get().Send(channel, {this, [] { InfoToast::Inform("Send invite url success!"); }},
                          {this, [] { InfoToast::Inform("Send invite url cancelled"); }}, {this, failed});
}

void SROptions::CheckTOSAndPermissionStatus() {
    const AdjoeSdk& playtime = AdjoeSdk::Get();
    InfoToast::Inform("TOS: " + Word(playtime.AreTermsAccepted()) +
                      ", Permission: " + Word(playtime.IsUsagePermissionGranted()));
}

void SROptions::Show_Interstitial() {
    const auto ended = [](bool shown) { InfoToast::Inform("Interstitial Ad result success: " + Word(shown)); };
    // The last argument is the test mode, which lets the ad through even when the previous one
    // ended a moment ago.
    Ads::ShowInterstitial("Test", {this, ended}, true);
}

void SROptions::Show_Rewarded() {
    const auto ended = [](bool shown, bool rewarded) {
        InfiniteLoading::Hide();
        InfoToast::Inform("Rewarded Ad result showSuccess: " + Word(shown) + ", rewardSuccess: " + Word(rewarded));
    };
    // The loading screen has to be up before the video is asked for. The callback may run inside
    // the call when nothing can be shown, and its Hide would then come before Show and leave the
    // screen blocked.
    InfiniteLoading::Show();
    Ads::ShowRewardedVideo("Test", {this, ended});
}

void SROptions::Send_Test_Exception() {
    CrashReporter::Get().LogException("Test exception from the debug panel");
    InfoToast::Inform("Test exception sent");
}

void SROptions::Send_Test_Events() {
    constexpr auto kEvent = "Test_Analytics_Event";
    Analytics::Report(kEvent);
    // The attribution event has the same name as the analytics one and carries no parameters.
    Attribution::Get().SendEvent(kEvent, {});
    InfoToast::Inform("Test event sent to event analytics, social analytics and attribution");
}

void SROptions::Prompt_Permission() {
    const auto answered = [](bool granted) {
        qInfo().noquote() << "[SROptions] Prompt_Permission result: " + Word(granted);
    };
    Notifications::RequestPermission({this, answered}, "Test notification");
}

void SROptions::Send_Local_Notification() {
    // The one test notification with a subtitle and an empty payload. The emoji in its three texts
    // show whether characters outside the basic plane survive the trip.
    Schedule("TestTitle 🧪🧪🧪", "TestBody 👃👃👃", "TestSubtitle 🍔🍔🍔", {});
}

void SROptions::Send_Local_Notification_With_Promocode() {
    ScheduleLink("Promocode!", {{"actionType", "CLAIM_PROMO_CODE"}, {"actionParam", "TESTCODE"}});
}

void SROptions::Send_Local_Notification_With_KnifeCase() {
    ScheduleLink("Knife Case!", {{"actionType", "OPEN_TAB"}, {"actionParam", "SkinsTab"}, {"caseId", "knifeCase"}});
}

// Names the same tab as the knife case does, but its third entry is actionParamNext instead of
// caseId.
void SROptions::Send_Local_Notification_With_Market() {
    ScheduleLink("Market!", {{"actionType", "OPEN_TAB"}, {"actionParam", "SkinsTab"}, {"actionParamNext", "Market"}});
}

void SROptions::Cancel_Local_Notification() {
    // Concerns the notification that Schedule registered, whichever of the test actions did it
    // last.
    Notifications::CancelNotification(kNotificationId);
}

void SROptions::Clear_Displayed_Notifications() {
    Notifications::ClearDisplayed();
}
