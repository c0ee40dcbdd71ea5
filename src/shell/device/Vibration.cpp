/*
 * Gives short vibrations for touches and answers. The named effects share one helper, which checks
 * the user's setting, tries the system's haptic feedback and falls back to a timed vibration. They
 * also stay quiet for a moment after a scene has loaded.
 */
#include "shell/device/Vibration.h"

#include "core/backend/RemoteConfig.h"
#include "core/util/DelayedTasks.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/device/LocalSettings.h"
#include "platform/runtime/SceneManager.h"

namespace {

constexpr auto kVibrationKey = "VibrationOnPrefsKey";

/// Haptic feedback where there is some, else the vibrator, unless the phone is muted.
bool Vibrate(const QString& haptic, const std::function<void(Device&)>& runVibrator) {
    if (!Vibration::VibrationOn()) return false;
    if (Vibration::VibrateHaptic(haptic)) return true;
    // The volume matters only for this fallback. Haptic feedback has already been tried by now,
    // even on a muted phone.
    if (Vibration::GetSystemVolume() == 0 || !Vibration::HasVibrator()) return false;
    runVibrator(Device::Get());
    return true;
}

}  // namespace

bool Vibration::VibrationOn() {
    const double quietSeconds = Settings::Get().platform == Platform::Android ? 1.5 : 0.15;
    // With nothing stored the default of 1 counts as on.
    return SceneManager::Get().SecondsSinceLoad() >= quietSeconds && LocalSettings::GetInt(kVibrationKey, 1) > 0;
}

void Vibration::SetVibrationOn(bool on) {
    LocalSettings::SetInt(kVibrationKey, on);
}

float Vibration::GetSystemVolume() {
    return Device::Get().MusicVolume();
}

bool Vibration::HasVibrator() {
    return Device::Get().HasVibrator();
}

bool Vibration::VibrateHaptic(const QString& name) {
    // Until remote config is ready haptics count as off, so the helper above goes on to the
    // vibrator.
    return RemoteConfig::IsReady() && RemoteConfig::GetBool("AndroidHapticEnabled", false) &&
           Device::Get().PerformHaptic(name);
}

bool Vibration::VibratePop() {
    return Vibrate("VIRTUAL_KEY", [](Device& device) { device.Vibrate(20); });
}

bool Vibration::VibratePeek() {
    return Vibrate("LONG_PRESS", [](Device& device) { device.Vibrate(10); });
}

bool Vibration::VibrateFailed() {
    return Vibrate("REJECT", [](Device& device) { device.VibratePattern({0, 70, 85, 36, 0}); });
}

void Utils::VibrateFeedback(bool positive) {
    if (!positive) {
        Vibration::VibrateFailed();
        return;
    }
    Vibration::VibratePeek();
    // The pop makes its own checks when it runs, so switching vibration off within that 0.1
    // seconds still stops it.
    DelayedTask(0.1, {DelayedTasks::instance, &Vibration::VibratePop});
}
