/*
 * Leads the user to web pages, the store and other apps. Legal pages take their address from
 * remote config and open in the in-app browser with the app's own look, while the social links and
 * the store page are handed to the device.
 */
#include "shell/device/Pages.h"

#include "core/backend/RemoteConfig.h"
#include "core/text/Translator.h"
#include "core/util/Scenes.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "ui/Edition.h"

namespace Utils {
namespace {

// The legal pages share one fallback address on the web host, for when remote config has none
// under the key.
void OpenLegalPage(const QString& key, const QString& title) {
    qInfo().noquote() << "[Utils] Opening" << key;
    OpenPage(RemoteConfig::GetString(key, Settings::Get().webHost + "/privacy.html"), title);
}

}  // namespace

InAppBrowser::DisplayOptions GetInAppBrowserDisplayOptions(const QString& customPageTitle) {
    // Android has a back key of its own, so there the history buttons are hidden and the key goes
    // to the app's handler.
    const bool android = Settings::Get().platform == Platform::Android;
    // Sizes and margins are texts in points, which WebBrowser doubles: "13" becomes 26 canvas
    // units. The accent colour is passed as "#RRGGBB", since QColor::name() leaves out the alpha.
    return {
        .pageTitle = customPageTitle,
        .displayURLAsPageTitle = customPageTitle.isEmpty(),
        .backButtonText = Translator::Translate(TTag::BACK),
        .barBackgroundColor = Edition::Accent().name().toUpper(),
        .textColor = "#FFFFFF",
        .browserBackgroundColor = "#FFFFFF",
        .loadingIndicatorColor = "#FFFFFF",
        .staysInPortrait = true,
        .hidesDefaultSpinner = true,
        .hidesHistoryButtons = android,
        .appHandlesBackKey = android,
        .titleFontSize = "13",
        .titleLeftRightSpace = "6",
        .backButtonFontSize = "13",
        .backButtonLeftRightMargin = "8",
    };
}

void OpenPage(const QString& url, const QString& title) {
    InAppBrowser::Get().Open(url, GetInAppBrowserDisplayOptions(title));
}

void OpenTermsPrivacyHubPage() {
    OpenLegalPage("TermsPrivacyHubURL", "Terms of use / Privacy Policy");
}

void OpenTermsPage() {
    OpenLegalPage("TermsURL", "Terms of use");
}

void OpenInstagram() {
    Device::Get().OpenUrl(RemoteConfig::GetString("InstagramURL"));
}

void OpenTikTok() {
    Device::Get().OpenUrl(RemoteConfig::GetString("TikTokURL"));
}

void OpenMarketStorePage() {
    // On Android the market scheme is taken by a store app rather than by a web browser.
    Device::Get().OpenUrl("market://details?id=" + GetPackageId());
}

bool IsAppInstalled(const QString& bundleID) {
    return Device::Get().IsAppInstalled(bundleID);
}

bool OpenApp(const QString& bundleID) {
    return Device::Get().LaunchApp(bundleID);
}

}  // namespace Utils
