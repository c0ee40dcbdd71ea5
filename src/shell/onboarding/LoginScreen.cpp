/*
 * Passes the chosen platform to SessionManager, and LoginButton also reports the attempt. The
 * guest button signs nobody in: it opens a popup whose continue button comes back to LoginButton
 * with Anonymous.
 */
#include "shell/onboarding/LoginScreen.h"

#include <QMetaEnum>

#include "core/analytics/Analytics.h"
#include "core/session/SessionManager.h"
#include "shell/device/Pages.h"
#include "shell/navigation/PopupSwitch.h"

void LoginScreen::Login(LoginPlatform platform) {
    switch (platform) {
        case LoginPlatform::Facebook: return SessionManager::LoginFB();
        case LoginPlatform::Google: return SessionManager::LoginGoogle();
        case LoginPlatform::Apple: return SessionManager::LoginApple();
        case LoginPlatform::Steam: return SessionManager::LoginSteam();
        case LoginPlatform::Anonymous: return SessionManager::LoginAnonymous();
    }
}

void LoginScreen::LoginButton(LoginPlatform platform) {
    Login(platform);
    // The enum key in capitals ends the event name, as in "loginAttemptGOOGLE", so renaming a
    // LoginPlatform value renames its event.
    Analytics::Report("loginAttempt" +
                      QString(QMetaEnum::fromType<LoginPlatform>().valueToKey(int(platform))).toUpper());
}

void LoginScreen::GuestButton() {
    PopupSwitch::StaticOpen("GuestLoginPopup");
}

void LoginScreen::PrivacyButton() {
    Utils::OpenTermsPrivacyHubPage();
}

void LoginScreen::RulesButton() {
    Utils::OpenTermsPage();
}
