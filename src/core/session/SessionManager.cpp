/*
 * Turns changes in the sign-in state into scenes and records. At start it waits for a restored
 * user or shows the intro. When a user appears, it drops the old record and starts a StartupChain;
 * when the user goes, it loads the sign-in scene and only then drops the record, so the old scene
 * can still read it meanwhile. The delayed tasks have names, so that a state change can cancel
 * them.
 */
#include "core/session/SessionManager.h"

#include "core/ShellPort.h"
#include "core/backend/Database.h"
#include "core/session/StartupChain.h"
#include "core/text/Translator.h"
#include "core/util/DelayedTasks.h"
#include "core/util/Scenes.h"
#include "platform/device/Audio.h"
#include "platform/device/LocalSettings.h"

namespace {

constexpr auto kAutoLoginFailTask = "AutoLoginFailPopup";
constexpr auto kTutorialTask = "TutorialShowWait";

void ShowIntro() {
    ShellPort::Get().HideLoading();
    ShellPort::Get().ShowIntro();
}

}  // namespace

SessionManager::SessionManager() {
    // Auth must exist by now, since connect needs its instance.
    connect(Auth::instance, &Auth::stateChanged, this, &SessionManager::OnAuthStateChanged);
}

// Defined here because the header only declares StartupChain, and unique_ptr needs the complete
// type to delete it.
SessionManager::~SessionManager() = default;

void SessionManager::OnStart() {
    StartupChain::Log("Initialized");
    InitProviders();
    // Silent until the user's own choices are known.
    Audio::Get().SetVolume(0);
    ShellPort::Get().SetVibrationOn(false);

    // With the flag unset and the tutorial completed, neither branch runs and nothing more is
    // shown from here.
    if (LocalSettings::GetInt(PREFS_LOGIN_TAG) == 1) {
        m_AutoLoginTimer = Time::Real();
        AutoSignIn();
    } else if (!Utils::IsTutorialCompleted()) {
        ShellPort::Get().ShowLoading();
        Utils::DelayedTask(1, {this, &ShowIntro}, kTutorialTask);
    }
}

/// `Auth` restores the user by itself; this only waits for it.
void SessionManager::AutoSignIn() {
    if (m_User) return;  // restored while the popup was closing
    ShellPort::Get().ShowLoading();
    // Each retry comes back through here and arms the wait again. A state change cancels it.
    Utils::DelayedTask(StartupChain::kPatienceSeconds,
                       {this,
                        [this] {
                            ShowFailurePopup({this, &SessionManager::AutoSignIn});
                        }},
                       kAutoLoginFailTask);
}

void SessionManager::OnAuthStateChanged() {
    m_User = Auth::Get().CurrentUser();
    ShellPort::Get().HideMessage();
    // Cancelled for either outcome, or the failure popup could appear after the question is
    // settled.
    Utils::CancelTask(kAutoLoginFailTask);
    if (!m_User) {
        m_Chain.reset();
        return Utils::LoadSceneAsync(kLoginScene, {this, &SessionManager::OnSignedOut});
    }
    // Otherwise the intro could open a second later over a user who has just signed in.
    Utils::CancelTask(kTutorialTask);
    ShellPort::Get().HideIntro();
    StartChain();
}

void SessionManager::OnSignedOut() {
    if (m_User) return;  // somebody has signed in while the scene was loading
    DropRecord();
    LogOutProviders();
    LocalSettings::SetInt(PREFS_LOGIN_TAG, 0);
    ShellPort::Get().HideLoading();
}

void SessionManager::StartChain() {
    // The old chain goes before the record it may work on, and the new one is made only after the
    // old record and its subscriptions are gone.
    m_Chain.reset();
    DropRecord();
    m_Chain = std::make_unique<StartupChain>(*this);
}

void SessionManager::DropRecord() {
    // Unsubscribing comes first, so no subscription outlives the record it feeds.
    Database::UnsubscribeAll();
    m_UserNode.reset();
    // Lets code that remembers a version notice that the data is gone, not only that it was
    // replaced.
    ++m_DataVersion;
}

// Closing the popup counts as a retry, so only the second button leads to GiveUp.
void SessionManager::ShowFailurePopup(Action retry) {
    ShellPort::Get().ShowMessage({
        .title = Translator::Translate(TTag::INFORMATION),
        .body = Translator::Translate(TTag::AUTO_LOGIN_FAILED),
        .exitCallback = retry,
        .button1 = {Translator::Translate(TTag::RETRY), retry},
        .button2 = {.text = Translator::Translate(TTag::SIGN_OUT),
                    .callback = {this, &SessionManager::GiveUp},
                    .bgActive = false},
    });
}

void SessionManager::GiveUp() {
    LogOut();
    // Done here directly, because OnSignedOut runs only after a state change and a scene load.
    LocalSettings::SetInt(PREFS_LOGIN_TAG, 0);
    ShellPort::Get().HideLoading();
}
