/*
 * Takes a signed-in user to the main scene through a row of callbacks: the user's record in two
 * parts, the remote config, the server config, then the scene. Constructing the chain starts it,
 * and a step starts the next one only when it has succeeded. A time limit guards the wait for the
 * record, while a config that fails leads to a retry of the config steps alone. Results and the
 * failure count are kept in the session, which has to outlive the chain.
 */
#include "core/session/StartupChain.h"

#include "core/ShellPort.h"
#include "core/analytics/Analytics.h"
#include "core/backend/Database.h"
#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/records/Configs.h"
#include "core/session/SessionManager.h"
#include "core/util/Clock.h"
#include "core/util/DelayedTasks.h"
#include "core/util/Scenes.h"
#include "core/util/Version.h"
#include "core/web/Urls.h"
#include "platform/device/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/LocalSettings.h"

namespace {

// Ids by which the wait for the record and its time limit are cancelled. Whichever of the two
// fires first calls off the other.
constexpr auto kRecordWaitTask = "UserDataFetchWait";
constexpr auto kRecordFailTask = "UserDataFetchWaitFail";

ShellPort& Shell() {
    return ShellPort::Get();
}

}  // namespace

StartupChain::StartupChain(SessionManager& session) : m_Session(session) {
    // Set before the request goes out, so that it also covers a request that fails or never
    // answers.
    Utils::DelayedTask(kPatienceSeconds, {this, &StartupChain::OnRecordOverdue}, kRecordFailTask);
    Log("Got signedIn callback");
    Shell().ShowLoading();
    Database::GetOnce("Users/" + SessionManager::GetUserID() + "/userManaged", {this, &StartupChain::OnUserManaged});
}

StartupChain::~StartupChain() {
    // Frees their ids for the next attempt.
    Utils::CancelTask(kRecordWaitTask);
    Utils::CancelTask(kRecordFailTask);
}

void StartupChain::Log(const char* step) {
    qInfo() << "[SessionManager]" << step << "at" << Time::Real();
}

void StartupChain::OnUserManaged(bool success, const json::value& userManaged) {
    if (!success) return;  // the time-out tells the user
    Log("Got Users/ID/userManaged");
    m_Session.AdoptRecord(FromJson<UserNode::UserManaged>(userManaged));
    // The rest of the record is there once `GetData` stops returning null. The time limit from the
    // constructor keeps running during this wait.
    Utils::DelayedTask([] { return SessionManager::GetData() != nullptr; }, {this, &StartupChain::OnRecordReady},
                       kRecordWaitTask);
}

void StartupChain::OnRecordOverdue() {
    Shell().HideLoading();
    // A wait left running would launch the app behind the popup as soon as the record came.
    Utils::CancelTask(kRecordWaitTask);
    Database::UnsubscribeAll();
    // The retry replaces this chain, so it must not use it afterwards.
    m_Session.ShowFailurePopup({this, [&session = m_Session] { session.StartChain(); }});
}

void StartupChain::OnRecordReady() {
    Log("Got Users/ID/data");
    Shell().HideMessage();
    // The limit is for the record only. Without this line the failure popup could come up during
    // the config steps.
    Utils::CancelTask(kRecordFailTask);
    Analytics::ReportUserLogin();
    if (!SessionManager::IsGuest()) Shell().InitReferral();
    LocalSettings::SetInt(SessionManager::PREFS_LOGIN_TAG, 1);
    LaunchApp();
}

// The retry enters here too, so the spinner that `OfferRetry` took down has to be shown again. The
// record is not fetched a second time.
void StartupChain::LaunchApp() {
    Shell().ShowLoading();
    RemoteConfig::Fetch({this, &StartupChain::OnRemoteConfig});
}

void StartupChain::OnRemoteConfig(bool success) {
    if (!success) return OfferRetry();
    Log("Got rc");
    Utils::FetchConfig({this, &StartupChain::OnServerConfig});
}

void StartupChain::OnServerConfig(bool success) {
    Log("Got cfg");
    if (!success) {
        OfferRetry();
        ++m_Session.m_GetConfigFaultedCount;
        return ExplainConnectionProblems();
    }
    if (Utils::GetConfigValue("MaintenanceMode", 0) == 1) {
        Shell().HideLoading();
        // Nothing in the chain goes on from here; the popup just waits until no other one is open.
        return Utils::DelayedTask([] { return !Shell().IsAnyPopupOpened(); },
                                  {this, [] { Shell().OpenPopup("MaintenancePopup"); }});
    }
    Shell().InitializeAds(SessionManager::GetUserID());
    // A locked version ends the launch before the main scene is loaded.
    if (Utils::IsVersionLocked()) return Shell().HideLoading();
    if (m_Session.m_UserNode) m_Session.SetupUserData();  // the main scene greets the user by name
    Utils::LoadSceneAsync(kMainScene, {this, &StartupChain::OnMainScene});
}

void StartupChain::OfferRetry() {
    Shell().HideLoading();
    const Action retry{this, &StartupChain::LaunchApp};
    Shell().ShowConnectionError(retry, retry);
}

// The count is raised before this call: with a `faultedCount` of 3, a count of 2 becomes 3 at the
// next failure and the page opens. A config that is absent or not active opens nothing.
void StartupChain::ExplainConnectionProblems() {
    const auto config = RemoteConfig::GetObject<ConnectionProblemsConfig>("ConnectionProblemsConfig");
    if (!config || !config->active || m_Session.m_GetConfigFaultedCount < config->faultedCount) return;
    const QString url = Utils::ProcessURL(config->url);
    config->forceDeviceBrowser ? Device::Get().OpenUrl(url) : Shell().OpenInAppBrowser(url, "Connection Problems");
}

void StartupChain::OnMainScene() {
    Log("Loaded MainScene");
    // A user without a record gets a default one, which the reference below needs and
    // `SaveUserNode` then stores.
    if (!m_Session.m_UserNode) m_Session.m_UserNode.emplace();
    UserNode::UserManaged& user = m_Session.m_UserNode->userManaged;
    user.loginTimestamp = Utils::GetTimestamp();
    ++user.sessionCount;
    SessionManager::SaveUserNode();

    Audio::Get().SetVolume(user.sound ? 1 : 0);
    Shell().SetVibrationOn(user.vibro);
    Analytics::Report("AutoLoginDuration", {{"duration", float(Time::Real() - m_Session.m_AutoLoginTimer)}});
    Shell().OfferReviewAtStart();
    Utils::DelayedTask(1.5, {this, [] { Shell().HideLoading(); }});
}
