#include "shell/links/BrowserBridge.h"

#include "core/analytics/Analytics.h"
#include "platform/device/InAppBrowser.h"
#include "shell/FeaturePort.h"
#include "shell/navigation/PopupSwitch.h"

namespace {

constexpr auto kSource = "JSCallback";
constexpr double kPauseAfterClosing = 0.125;
constexpr int kShortestEventName = 4;

}  // namespace

void BrowserBridge::OnStart() {
    InAppBrowser::Get().SetMessageHandler({this, &BrowserBridge::InAppBrowserJSCallback});
    InAppBrowser::Get().SetBackKeyHandler({this, &InAppBrowserAndroidBackButton});
}

void BrowserBridge::InAppBrowserJSCallback(const QString& message) {
    InAppBrowser& browser = InAppBrowser::Get();
    const QString argument = message.section(':', 1);
    if (message.startsWith("open:")) {
        browser.Close();
        Start(OpenOnceClosed(argument));
    } else if (message == "close") {
        browser.Close();
    } else if (message.startsWith("openPopup:")) {
        browser.Close();
        PopupSwitch::StaticOpen(argument);
    } else if (message.startsWith("closePopup:")) {
        browser.Close();
        PopupSwitch::StaticClose(argument);
    } else if (message.startsWith("openOfferwall:")) {
        browser.Close();
        FeaturePort::Get().OpenOfferWall(argument, kSource);
    } else if (message.startsWith("analytics:") && argument.size() >= kShortestEventName) {
        Analytics::Report(argument);
    }
}

void BrowserBridge::InAppBrowserAndroidBackButton() {
    InAppBrowser& browser = InAppBrowser::Get();
    browser.CanGoBack() ? browser.GoBack() : browser.Close();
}

Routine BrowserBridge::OpenOnceClosed(QString destination) {
    co_await Until([] { return !InAppBrowser::Get().IsOpened(); });
    co_await Seconds(kPauseAfterClosing);
    if (destination == "HelpCenter") {
        PopupSwitch::StaticOpen("TasksHelpPopup");
    } else {
        FeaturePort::Get().OpenOfferWall(destination, kSource);
    }
}
