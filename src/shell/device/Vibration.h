#pragma once

#include <QString>

/// Each `Vibrate…` answers whether anything was felt.
class Vibration {
public:
    static bool VibrationOn();
    static void SetVibrationOn(bool on);
    static float GetSystemVolume();
    static bool HasVibrator();

    /// The system's own feedback of that name, when remote config allows it.
    static bool VibrateHaptic(const QString& name);
    static bool VibratePop();
    static bool VibratePeek();
    static bool VibrateFailed();
    static bool VibrateTryAgain() { return VibrateFailed(); }
    static bool VibrateCancelled() { return VibrateFailed(); }
};

namespace Utils {
/// For a right or a wrong answer.
void VibrateFeedback(bool positive);
}  // namespace Utils
