/*
 * Handles the buttons of two notices: going on as a guest, and writing to support from a locked
 * account.
 */
#include "shell/onboarding/NoticePopups.h"

#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "platform/device/Device.h"
#include "shell/onboarding/LoginScreen.h"

namespace {

// Spaces are spared by the encoding and then become plus signs, while a real plus is encoded: "a
// b+c" gives "a+b%2Bc".
QString FormEncode(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, " ")).replace(' ', '+');
}

}  // namespace

void GuestLoginPopup::ContinueButton() {
    // A tap on a popup no longer open starts no login.
    if (!IsOpened()) return;
    Close();
    LoginScreen::LoginButton(LoginScreen::LoginPlatform::Anonymous);
}

void AccountLockedPopup::Setup() {
    if (instance) instance->Open();
}

void AccountLockedPopup::SendMailButton() {
    const QString subject = "[" + SessionManager::GetUserID() + "] My account has been locked and this is an error.";
    Device::Get().OpenUrl("mailto:" + Utils::GetSupportEmail() + "?subject=" + FormEncode(subject) +
                          "&body=" + FormEncode("Your explanation: "));
}
