/*
 * Keeps scheduled and displayed notifications in one tray, which is written to a private file as
 * it changes and read back at the next start. Update picks the scheduled one that is due earliest
 * and starts ShowBanner, which moves it to the displayed list and shows it for a while. A tap
 * takes a notification out of the tray and keeps it as the last tapped.
 */
#include "sandbox/notifications/SandboxNotifications.h"

#include "platform/backend/PrivateFile.h"
#include "platform/device/Audio.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"
#include "shell/notifications/Notifications.h"

BOOST_DESCRIBE_STRUCT(NotificationCenter::Notification, (),
                      (id, channel, title, text, fireTime, autoCancel, smallIcon, color, intentData))
BOOST_DESCRIBE_STRUCT(SandboxNotifications::Tray, (), (scheduled, displayed))

namespace {

using Notification = NotificationCenter::Notification;

constexpr double kBannerSeconds = 6;
constexpr double kSecondsBetweenBanners = 0.5;
constexpr auto kTrayFile = "notifications.json";

// Removes and returns the first entry with that id; without a match the list stays untouched.
std::optional<Notification> Take(std::vector<Notification>& list, int id) {
    const auto found = std::ranges::find(list, id, &Notification::id);
    if (found == list.end()) return std::nullopt;
    Notification taken = std::move(*found);
    list.erase(found);
    return taken;
}

}  // namespace

SandboxNotifications::SandboxNotifications(const QString& tappedId)
    : m_Tray(FromJson<Tray>(ReadPrivateFile(kTrayFile))) {
    if (tappedId.isEmpty()) return;
    Tap(Notifications::PlatformId(tappedId));
    if (!m_LastTapped) qWarning().noquote() << "[Sandbox] There is no notification" << tappedId;
}

void SandboxNotifications::RegisterChannel(const Channel& channel) {
    m_ChannelName = channel.name;
    m_VibrationPattern = channel.vibrationPattern;
}

void SandboxNotifications::Schedule(const Notification& notification) {
    m_Tray.scheduled.push_back(notification);
    Save();
}

void SandboxNotifications::CancelScheduled(int id) {
    if (Take(m_Tray.scheduled, id)) Save();
}

void SandboxNotifications::CancelAllScheduled() {
    m_Tray.scheduled.clear();
    Save();
}

void SandboxNotifications::CancelAllDisplayed() {
    // TapBanner reads the last displayed entry while this flag is up, so the flag has to fall when
    // the list is emptied.
    m_BannerUp = false;
    m_Tray.displayed.clear();
    Save();
}

void SandboxNotifications::TapBanner() {
    if (!m_BannerUp) return;
    m_BannerUp = false;
    // The banner's notification is the last one, because ShowBanner appends it and a single banner
    // runs at a time. The routine still waits out its seconds after a tap, and the next banner
    // waits for it.
    Tap(m_Tray.displayed.back().id);
}

void SandboxNotifications::Update() {
    if (m_Banner.IsRunning() || m_Tray.scheduled.empty()) return;
    // Overdue ones come one by one in the order of their times: at 120, the one due at 90 is shown
    // first, and the one due at 100 some 6.5 seconds later.
    const auto next = std::ranges::min_element(m_Tray.scheduled, {}, &Notification::fireTime);
    if (next->fireTime <= Time::Device().toSecsSinceEpoch())
        m_Banner = Start(ShowBanner(*Take(m_Tray.scheduled, next->id)));
}

// Takes its argument by value, since the coroutine goes on after the caller's temporary is gone.
Routine SandboxNotifications::ShowBanner(Notification notification) {
    // A notification with the same id that is still displayed is replaced, not doubled.
    Take(m_Tray.displayed, notification.id);
    m_Tray.displayed.push_back(notification);
    // Saved before the waits, so an app closed under the banner does not show it again at the next
    // start.
    Save();

    m_Title = notification.title;
    m_Text = notification.text;
    m_BannerUp = true;
    Audio::Get().Play("notification");
    Device::Get().VibratePattern(m_VibrationPattern);
    co_await Seconds(kBannerSeconds);
    m_BannerUp = false;
    co_await Seconds(kSecondsBetweenBanners);
}

void SandboxNotifications::Tap(int id) {
    // A reminder may be tapped before it is due, hence the second look. An unknown id leaves no
    // last tapped one.
    m_LastTapped = Take(m_Tray.displayed, id);
    if (!m_LastTapped) m_LastTapped = Take(m_Tray.scheduled, id);
    Save();
}

void SandboxNotifications::Save() const {
    WritePrivateFile(kTrayFile, ToJson(m_Tray).as_object());
}
