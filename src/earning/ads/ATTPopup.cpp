/*
 * Puts the tracking question to an iOS user and answers the caller after the popup is dismissed.
 * Show stores the callback and starts a task that waits for authorization; that task or the view
 * then calls Hide, which reports the state as it is at that moment.
 */
#include "earning/ads/ATTPopup.h"

#include <QFile>

#include "core/analytics/Analytics.h"
#include "core/util/DelayedTasks.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/sdk/TrackingConsent.h"

namespace {

const QString kSettingsTask = "ATTSettingsWait";

bool IsAuthorized() {
    return TrackingConsent::Get().IsAuthorized();
}

}  // namespace

void ATTPopup::Show(Callback<bool> callback) {
    if (Settings::Get().platform != Platform::IOS || IsAuthorized()) return callback(true);
    ATTPopup& popup = Get();
    if (popup.IsActive()) return;

    // It shows the phone's settings, which are in the phone's language rather than the app's.
    const QString picture = "ATT/" + Device::Get().Language();
    popup.m_Image = QFile::exists(":/pictures/" + picture + ".svg") ? picture : "ATT/English";
    popup.m_LatestCallback = std::move(callback);
    popup.Present();
    Analytics::Report("attUnityPopupShow");
    Utils::DelayedTask(&IsAuthorized, {&popup, &ATTPopup::Hide}, kSettingsTask);
}

void ATTPopup::Hide() {
    Utils::CancelTask(kSettingsTask);
    // The member is emptied before the callback runs, so a request made from inside the callback
    // can store its own without losing it.
    Dismiss({this, [this] { std::exchange(m_LatestCallback, {})(IsAuthorized()); }});
}

void ATTPopup::ChangeSettings() {
    TrackingConsent::Get().OpenSettings();
}
