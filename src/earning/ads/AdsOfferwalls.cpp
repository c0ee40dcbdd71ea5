/*
 * Opens the providers' offerwalls after the tracking question and, for walls that cover the app,
 * follows up with a hint once the user is back. Most openings run as a function handed to
 * AfterTrackingGate, either inside the call or after the popup is dismissed, so they read the user
 * and SDK state only then. The hint comes from a delayed task for native walls and from a routine
 * that watches the in-app browser for web ones. Fyber and TapJoy content has to be requested again
 * between showings.
 */
#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/web/Urls.h"
#include "earning/ads/ATTPopup.h"
#include "earning/ads/Ads.h"
#include "earning/tasks/PlaytimeHintPopup.h"
#include "earning/tasks/PlaytimeProfilePopup.h"
#include "earning/tasks/PlaytimeTutorial.h"
#include "platform/Settings.h"
#include "platform/backend/Http.h"
#include "platform/sdk/AdMediation.h"
#include "shell/device/Pages.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/InfoToast.h"

namespace {

constexpr double kTapJoyPatience = 6;
constexpr double kCloseInfoDelay = 1;
constexpr float kCloseInfoSeconds = 4;
const QString kTapJoyTimeout = "TapJoyOfferwallLoading";

// Drops the answer, since these walls open with or without tracking. If the popup is already up,
// the request is dropped and the function does not run.
void AfterTrackingGate(std::function<void()> open) {
    ATTPopup::Show({Ads::instance, [open = std::move(open)](bool) { open(); }});
}

void SayNotReady() {
    InfoToast::Inform(TTag::OFFERWALL_NOT_READY);
}

void ShowCloseInfo() {
    const UserNode::Data* data = SessionManager::GetData();
    // The hint is for users whose list of last tasks is empty; without user data nothing is said.
    if (data && data->lastTasks.empty()) InfoToast::Inform(TTag::OFFER_WALL_CLOSE_INFO, kCloseInfoSeconds);
}

// Missing answers are passed on as missing: a gender other than "male" or "female" becomes
// NotStated, and a birth year of 0 an invalid date. Only the year is known, so 1990 becomes 1
// January 1990.
AdjoeSdk::Profile PlaytimeProfileOf(const UserNode::UserManaged& user) {
    using enum AdjoeSdk::Gender;
    return {.gender = user.gender == "male"     ? Male
                      : user.gender == "female" ? Female
                                                : NotStated,
            .birthday = user.birthyear == 0 ? QDate() : QDate(user.birthyear, 1, 1)};
}

// Reports the state and not a change, so the events are sent at each closing of the wall for as
// long as the consents stand.
void ReportPlaytimeConsents() {
    if (AdjoeSdk::Get().AreTermsAccepted()) Analytics::Report("adjoeTosAccepted");
    if (AdjoeSdk::Get().IsUsagePermissionGranted()) Analytics::Report("adjoePermissionAccepted");
}

}  // namespace

void Ads::ShowIronSourceOfferWall() {
    AfterTrackingGate([] {
        // The mediation is bound to the first user of the run, so anyone who signs in after them
        // gets the toast here.
        if (!IsIronSourceOfferWallValid() || !AdMediation::Get().IsOfferwallAvailable()) return SayNotReady();
        AdMediation::Get().ShowOfferwall(Get().PlatformCredential("IRON_SOURCE_PLACEMENT"));
        ShowOfferWallInfoForPause();
    });
}

void Ads::ShowFyberOfferWall() {
    AfterTrackingGate([] {
        // The wall is taken out of the callbacks' object as it is used, so the same one cannot be
        // shown twice.
        if (const auto wall = std::exchange(Get().m_FyberCallbacks.OfferWall, {})) {
            FyberSdk::Get().Show(*wall);
            ShowOfferWallInfoForPause();
        } else {
            SayNotReady();
        }
        // Sent after a failure as well as after a showing, so that a later attempt can find a
        // wall.
        FyberSdk::Get().Request(Get().m_FyberRequester);
    });
}

void Ads::ShowTapJoyOfferWall() {
    AfterTrackingGate([] {
        // An earlier request that still waits would show the wall a second time.
        Get().m_TapJoyOpening.Stop();
        Get().m_TapJoyOpening = Get().Start(Get().OpenTapJoy());
    });
}

Routine Ads::OpenTapJoy() {
    const auto giveUp = [] {
        SayNotReady();
        InfiniteLoading::Hide();
    };
    InfiniteLoading::Show();
    // Stopping an earlier opening does not stop its timer, which would otherwise run out during
    // this one and hide its loading screen too early.
    Utils::CancelTask(kTapJoyTimeout);
    Utils::DelayedTask(kTapJoyPatience, {this, giveUp}, kTapJoyTimeout);

    // Awaited first because it sets the placement that the next line polls. It also connects if
    // the start at sign-in has not managed to.
    co_await RequestTapJoyContent(SessionManager::GetUserID());
    co_await Until([this] { return TapJoySdk::Get().IsContentReady(m_TapJoyPlacement); });
    // From here on the wall is certain to open, so the timer must not report it as not ready.
    Utils::CancelTask(kTapJoyTimeout);
    InfiniteLoading::Hide();
    TapJoySdk::Get().ShowContent(m_TapJoyPlacement);
    ShowOfferWallInfoForPause();
}

void Ads::ShowOfferToroOfferWall() {
    AfterTrackingGate([] {
        // A page that is already open is left in place, but the watcher below is restarted in both
        // cases.
        if (!InAppBrowser::Get().IsOpened()) {
            // A copy, because replace changes the string in place and the stored template must
            // keep its USER_ID mark for the next user.
            QString url = Get().Credential("OFFER_TORO_URL");
            Utils::OpenPage(Utils::ProcessURL(url.replace("USER_ID", UrlEncoded(SessionManager::GetUserID()))),
                            "OfferToro");
        }
        // Two watchers would both see the browser close and give the hint twice.
        Get().m_BrowserInfo.Stop();
        Get().m_BrowserInfo = Get().Start(ShowOfferWallInfoForBrowser());
    });
}

void Ads::ShowAyetStudiosOfferWall() {
    const auto show = [](bool trackingEnabled) {
        // Only iOS can refuse tracking.
        AyetStudiosSdk::Get().Show(trackingEnabled ? Get().PlatformCredential("AYET_STUDIOS_ADSET")
                                                   : Get().Credential("AYET_STUDIOS_ADSET_IOS_NO_IDFA"));
        ShowOfferWallInfoForPause();
    };
    // Goes to the popup directly, because AfterTrackingGate would lose the answer that picks the
    // placement.
    ATTPopup::Show({instance, show});
}

void Ads::ShowAdGemOfferWall() {
    AfterTrackingGate(&SayNotReady);
}

void Ads::ShowPollfishOfferWall() {
    AfterTrackingGate([] {
        if (PollfishSdk::Get().IsSurveyPresent()) PollfishSdk::Get().Show();
    });
}

void Ads::ShowAdjoeOfferWall(bool skipProfileSetup) {
    AfterTrackingGate([skipProfileSetup] {
        const UserNode::UserManaged* user = SessionManager::GetUserManaged();
        if (!user) return;
        // The tutorial comes before the profile and the availability check, so a user who has not
        // had it gets it on platforms without this wall too.
        if (!user->playtimeTutorial) return PlaytimeTutorial::Setup();
        // One missing answer is enough: a known gender with a birth year of 0 still counts as
        // incomplete.
        const bool lacksProfile = user->gender.isEmpty() || user->birthyear == 0;
        if (RemoteConfig::GetBool("ShowPlaytimeProfilePopup", false) && !skipProfileSetup && lacksProfile) {
            // The second pass skips the profile step, so a user who leaves the popup without
            // answering is not asked in a loop. It also reads the user anew, and with it any
            // answers just given.
            return PlaytimeProfilePopup::Setup({instance, [] { ShowAdjoeOfferWall(true); }});
        }

        AdjoeSdk& sdk = AdjoeSdk::Get();
        if (Settings::Get().platform != Platform::Android || !sdk.IsInitialized() || !sdk.CanShowOfferwall()) {
            return SayNotReady();
        }
        // The profile and the closing handler are set before the hint popup, whose callback opens
        // the wall.
        sdk.SetProfile(PlaytimeProfileOf(*user));
        sdk.SetClosedHandler({instance, &ReportPlaytimeConsents});
        PlaytimeHintPopup::Show({instance, [&sdk] { sdk.Show(); }});
    });
}

/// The app's time stands still behind a wall, so the delay starts when the user is back.
void Ads::ShowOfferWallInfoForPause() {
    if (Settings::Get().platform == Platform::IOS) return;
    const QString task = "OfferWallInfo0";
    // Cancelling first means that walls opened in quick succession lead to one hint, timed from
    // the last.
    Utils::CancelTask(task);
    Utils::DelayedTask(kCloseInfoDelay, {instance, &ShowCloseInfo}, task);
}

Routine Ads::ShowOfferWallInfoForBrowser() {
    // Without this first wait, a browser that is not open yet would pass for one already closed,
    // and the hint would come up too early.
    co_await Until([] { return InAppBrowser::Get().IsOpened(); });
    co_await Until([] { return !InAppBrowser::Get().IsOpened(); });
    co_await Seconds(kCloseInfoDelay);
    ShowCloseInfo();
}
