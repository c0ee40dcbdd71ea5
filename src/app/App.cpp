#include "app/App.h"

#include "app/AppEarningPort.h"
#include "app/AppFeaturePort.h"
#include "app/AppShellPort.h"
#include "app/Scenes.h"
#include "core/CoreServices.h"
#include "core/util/Scenes.h"
#include "debug/DebugPanel.h"
#include "earning/ads/ATTPopup.h"
#include "earning/ads/Ads.h"
#include "earning/discord/DiscordLinkPopup.h"
#include "earning/referral/Referral.h"
#include "platform/runtime/RunState.h"
#include "sandbox/ads/SandboxAds.h"
#include "sandbox/ads/SandboxTracking.h"
#include "sandbox/links/SandboxInvites.h"
#include "sandbox/links/SandboxLinks.h"
#include "sandbox/notifications/SandboxNotifications.h"
#include "sandbox/notifications/SandboxPush.h"
#include "sandbox/offerwalls/SandboxOfferwall.h"
#include "sandbox/reporting/FileBugReporter.h"
#include "sandbox/reporting/SandboxReporting.h"
#include "sandbox/review/SandboxStoreReview.h"
#include "sandbox/signin/SandboxSignIn.h"
#include "shell/device/BugReportSheet.h"
#include "shell/device/WebBrowser.h"
#include "shell/links/BrowserBridge.h"
#include "shell/links/Deeplinks.h"
#include "shell/messages/MessagePollers.h"
#include "shell/overlays/ContextualPopups.h"
#include "store/items/TradeableItems.h"
#include "store/payouts/PayoutOverlays.h"

// What is pushed is drawn, from the bottom up; what is added has no view.
App::App(const AppOptions& options) {
    // The ports come before the scenes and services, whose calls into other parts of the app go
    // through them.
    Add<RunState>();
    Add<AppShellPort>();
    Add<AppFeaturePort>();
    Add<AppEarningPort>();
    auto& scenes = Push<SceneManager>(SceneFolder(options.variant), &MakeScene);
    AddServices();
    Push<DebugPanel>(options.debugPanel);
    Push<BugReportSheet>();
    // Popups stack above the scenes, the debug panel and the bug report sheet. The web browser,
    // pushed next, covers them in turn.
    auto& overlays = Push<ContextualPopups>();
    overlays.Push<ATTPopup>();
    overlays.Features().Push<PayoutOverlays>();
    overlays.Features().Push<DiscordLinkPopup>();
    Push<WebBrowser>();
    AddStandIns(options);

    scenes.Load(kLoginScene);
    BecomeRoot();
}

App::~App() {
    // The scene goes first, while the scene manager and the services still exist.
    SceneManager::Get().Unload();
    // Deleting the children here lets them go while m_LocalSettings is still alive. The base
    // class's destructor runs only after the members are gone.
    DeleteChildren();
}

/// The services that last across scene loads.
void App::AddServices() {
    Add<CoreServices>();
    Add<Ads>();
    Add<Referral>();
    Add<BrowserBridge>();
    Add<Deeplinks>();
    Add<Notifications>();
    Add<Informations>();
    Add<Questions>();
    Add<ReviewPrompt>();
    Add<TradeableItems>();
}

/// The outside services. A real one takes its stand-in's line here.
void App::AddStandIns(const AppOptions& options) {
    Add<SandboxReporting>();
    Add<FileBugReporter>();
    Add<SandboxLinks>(options.link);
    Add<SandboxPush>();
    Push<SandboxInvites>();
    Push<SandboxStoreReview>();
    Push<SandboxSignIn>();
    Push<SandboxOfferwall>();
    Push<SandboxAds>();
    Push<SandboxTracking>();
    Push<SandboxNotifications>(options.notification);
}
