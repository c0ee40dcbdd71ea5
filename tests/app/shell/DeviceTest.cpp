/*
 * Checks how the app uses the phone's vibration motor, its VPN state and its in-app browser. The
 * simulated device records each vibration and haptic effect, so the tests change its state, call
 * the app's static functions and compare the records.
 */
#include "core/util/Scenes.h"
#include "shell/device/Pages.h"
#include "shell/device/VPNChecker.h"
#include "shell/device/Vibration.h"
#include "tests/app/support/AppTest.h"

namespace {

using Vibrations = QList<QList<int>>;

class DeviceTest : public AppTest {
protected:
    // The setting is in place before a test signs in, so the app finds haptics enabled from its
    // first start.
    DeviceTest() { serverOptions.remoteConfig["AndroidHapticEnabled"] = true; }
};

TEST_F(DeviceTest, VibrationWaitsAfterALoadAndGivesWayToHaptics) {
    SignIn();
    // Vibration stays off for a short while after the main scene loads or unloads. The end of this
    // test narrows it down: 1.4 s is too early, 1.4 + 0.2 = 1.6 s is enough.
    Advance(1.6);
    device.vibrations.clear();
    EXPECT_TRUE(Vibration::VibratePop());
    EXPECT_TRUE(Vibration::VibrateFailed());
    EXPECT_EQ(device.vibrations, (Vibrations{{20}, {0, 70, 85, 36, 0}}));

    // A muted phone does not vibrate, but its haptic feedback still plays.
    device.musicVolume = 0;
    EXPECT_FALSE(Vibration::VibratePeek());
    device.hapticsWork = true;
    // A working haptic replaces the vibration, so it is recorded in the other list.
    EXPECT_TRUE(Vibration::VibratePeek());
    EXPECT_EQ(device.haptics, QStringList{"LONG_PRESS"});
    Vibration::SetVibrationOn(false);
    EXPECT_FALSE(Vibration::VibratePeek());

    Vibration::SetVibrationOn(true);
    device.musicVolume = 1;
    device.hapticsWork = false;
    SessionManager::LogOut();
    WaitUntil([] { return !Utils::IsMainSceneActive(); });
    Advance(1.4);
    EXPECT_FALSE(Vibration::VibratePop());
    Advance(0.2);
    EXPECT_TRUE(Vibration::VibratePop());
    // Two patterns from the start and one after the sign-out make three; the refused calls and the
    // haptic add none.
    EXPECT_EQ(device.vibrations.size(), 3);
}

TEST_F(DeviceTest, OnlyTheServerCanExemptAUserFromTheVpnCheck) {
    SignIn();
    device.vpn = true;
    EXPECT_TRUE(VPNChecker::IsActive());
    EditUser([](UserNode::Data& data) { data.allowVPN = true; });
    EXPECT_FALSE(VPNChecker::IsActive());

    // A page without a title of its own shows its address.
    EXPECT_TRUE(Utils::GetInAppBrowserDisplayOptions("").displayURLAsPageTitle);
    const auto titled = Utils::GetInAppBrowserDisplayOptions("Help");
    EXPECT_FALSE(titled.displayURLAsPageTitle);
    EXPECT_EQ(titled.barBackgroundColor, "#7189DB");
}

}  // namespace
