#pragma once

#include "platform/device/InAppBrowser.h"

/// Web pages and other apps that the app leads to.
namespace Utils {

/// With an empty title the browser shows the page's address.
InAppBrowser::DisplayOptions GetInAppBrowserDisplayOptions(const QString& customPageTitle);
/// In the in-app browser, with the app's display options.
void OpenPage(const QString& url, const QString& title = {});
void OpenTermsPrivacyHubPage();
void OpenTermsPage();

void OpenInstagram();
void OpenTikTok();
void OpenMarketStorePage();

bool IsAppInstalled(const QString& bundleID);
bool OpenApp(const QString& bundleID);

}  // namespace Utils
