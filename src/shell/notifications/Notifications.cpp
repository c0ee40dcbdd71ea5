/*
 * Schedules local reminders under a number derived from their text id, and turns tapped reminders
 * and push messages into calls of Deeplinks::HandleParams. At start it registers the channel,
 * starts a routine that waits for the app to be ready before it looks at the last tapped reminder,
 * and then sets up push messaging. A push token takes its own path: it waits for the user node and
 * is stored there.
 */
#include "shell/notifications/Notifications.h"

#include <QCryptographicHash>
#include <QtEndian>

#include "core/analytics/Analytics.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "platform/sdk/NotificationCenter.h"
#include "shell/links/Deeplinks.h"

namespace {

constexpr int kHighImportance = 4;
constexpr int kPublicOnLockScreen = 1;

/// Nothing unless the text is a JSON object of strings.
std::optional<LinkParams> ParseIntentData(const QString& text) {
    const auto value = ParseJson(text.toStdString());
    if (!value || !value->is_object()) return std::nullopt;
    // One value of another type rejects the whole text: {"a": "1"} passes, {"a": "1", "b": 2} does
    // not. FromJson is therefore only reached with strings.
    if (!std::ranges::all_of(value->get_object(), [](const auto& entry) { return entry.value().is_string(); }))
        return std::nullopt;
    return FromJson<LinkParams>(*value);
}

}  // namespace

void Notifications::ScheduleNotification(const QString& id, const QString& title, const QString& body, const QString&,
                                         int timeoutInSeconds, const LinkParams& payload, bool printLog) {
    // Comes before the timeout check, so that a negative timeout still cancels. It is silent
    // because a replacement should log the scheduling alone.
    CancelNotification(id, false);
    // Zero passes and asks for the current second.
    if (timeoutInSeconds < 0) return;
    NotificationCenter::Get().Schedule({
        .id = PlatformId(id),
        .channel = Get().m_AndroidChannelName,
        .title = title,
        .text = body,
        .fireTime = Time::Device().toSecsSinceEpoch() + timeoutInSeconds,
        .autoCancel = true,
        .smallIcon = "small_icon",
        .color = "#7189DB",
        .intentData = payload.empty() ? QString("") : ToQString(JsonText(ToJson(payload))),
    });
    if (!printLog) return;
    const QString time = QLocale().toString(Utils::GetDateTime().addSecs(timeoutInSeconds).toLocalTime());
    qInfo().noquote() << "[Notifications] Scheduled new notification: " + id + " (at " + time + ")";
}

void Notifications::CancelNotification(const QString& id, bool printLog) {
    NotificationCenter::Get().CancelScheduled(PlatformId(id));
    if (printLog) qInfo().noquote() << "[Notifications] Cancelled notification: " + id;
}

void Notifications::CancelAllNotifications() {
    NotificationCenter::Get().CancelAllScheduled();
}

void Notifications::ClearDisplayed() {
    NotificationCenter::Get().CancelAllDisplayed();
}

void Notifications::RequestPermission(const Callback<bool>& callback, const QString&, const QString&) {
    callback(true);
}

// Reads the first four bytes of the SHA-256 digest as a signed big-endian number: 00 00 01 02
// would give 258, and a first byte of 80 or above gives a negative one. Scheduling and cancelling
// must both go through here to meet at the same number. A change of hash or byte order would leave
// reminders that are already scheduled out of reach of CancelNotification.
int Notifications::PlatformId(const QString& id) {
    return qFromBigEndian<qint32>(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).constData());
}

void Notifications::OnStart() {
    // Comes first because reminders are scheduled under this channel's name.
    RegisterChannel();
    Start(HandleTappedNotification());
    // A failure of push messaging is logged and goes no further; the channel and the tapped
    // reminder have been dealt with by then.
    try {
        InitPushMessaging();
    } catch (const std::exception& exception) {
        qWarning() << "[Notifications] Catched exception during init:" << exception.what();
    }
}

void Notifications::RegisterChannel() {
    NotificationCenter::Get().RegisterChannel({
        .id = m_AndroidChannelName,
        .name = Translator::Translate(TTag::ANDROID_NOTIFICATION_CHANNEL_NAME),
        .description = Translator::Translate(TTag::ANDROID_NOTIFICATION_CHANNEL_DESCRIPTION),
        .importance = kHighImportance,
        .enableLights = true,
        .vibrationPattern = {0, 70, 85, 36, 0},
        .lockScreenVisibility = kPublicOnLockScreen,
    });
}

Routine Notifications::HandleTappedNotification() {
    // The tap may be what launched the app, so its link has to wait until the app can follow it.
    co_await Until(&Deeplinks::IsAppReady);
    const auto tapped = NotificationCenter::Get().GetLastTapped();
    if (!tapped) co_return;
    Analytics::Report("notificationClickedLocal", {{"placement", tapped->id}});
    // A reminder without intent data is reported as clicked but leads nowhere.
    if (tapped->intentData.isEmpty()) co_return;
    if (const auto params = ParseIntentData(tapped->intentData)) {
        Deeplinks::HandleParams(*params, "LocalNotification");
    } else {
        qWarning() << "[Notifications] Ignored intent data that is no JSON object of strings";
    }
}

void Notifications::InitPushMessaging() {
    PushMessaging& push = PushMessaging::Get();
    push.SetTokenRegistrationOnStart(true);
    push.RequestToken({this, [this](const QString& token) {
                           // An empty token is ignored, so it never overwrites a stored one.
                           if (!token.isEmpty()) Start(StoreToken(token));
                       }});
    push.SetMessageHandler({this, &OnPushMessage});
}

// Takes the token by value, since the routine outlives the callback that was handed it.
Routine Notifications::StoreToken(QString token) {
    qInfo() << "[Notifications] The push token has arrived";
    co_await Until([] { return SessionManager::GetUserNode() != nullptr; });
    // The exchange stores the new token and returns the old one, so the node is saved only on a
    // change: with "a" stored, another "a" saves nothing, while "b" replaces it and saves once.
    if (std::exchange(SessionManager::GetUserManaged()->fcmToken, token) != token) SessionManager::SaveUserNode();
}

void Notifications::OnPushMessage(const PushMessaging::Message& message) {
    qInfo().noquote() << "[Notifications] Received remote notification: " + message.from;
    Analytics::Report("notificationClickedRemote", {{"placement", message.messageType}});
    // The data goes on as it came, without the parsing that a reminder's intent data needs.
    Deeplinks::HandleParams(message.data, "RemoteNotification");
}
