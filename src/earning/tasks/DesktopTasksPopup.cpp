/*
 * Shows a code with a countdown and fetches another when it runs out. Setup reuses the code in
 * memory while it is valid, then tries the one in the database, and turns to the server if that
 * one will not do. Both answers pass through TakeCode, which keeps a valid code and starts the
 * countdown by way of ShowCode.
 */
#include "earning/tasks/DesktopTasksPopup.h"

#include "core/backend/Database.h"
#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "platform/Settings.h"
#include "shell/overlays/ServerCall.h"

namespace {

bool IsRewardClaimed() {
    const UserNode::Data* data = SessionManager::GetData();
    return data && data->desktopCodeRedeemRewardClaimed > 0;
}

}  // namespace

void DesktopTasksPopup::Setup() {
    if (!instance) return;
    DesktopTasksPopup& popup = *instance;
    const int reward = Utils::GetConfigValue("DesktopCodeRedeemReward", 5);
    popup.m_URLText = RemoteConfig::GetString("DesktopTasksURL", Settings::Get().webHost + "/tasks/desktop.html");
    popup.m_RewardText = Translator::Translate(TTag::DESKTOP_CODE_REWARD_INFO, reward);
    // RunTimer also reads this: it watches for the claim only while the panel shows.
    popup.m_RewardPanel = reward > 0 && !IsRewardClaimed();
    popup.Open();
    if (Utils::GetTimestamp() < popup.currentCodeValidUntil) return popup.ShowCode();

    const auto read = [&popup](bool, const json::value& node) {
        // The success flag is not looked at: whatever the read brings, a node without a valid code
        // leads to a request for a new one.
        if (!popup.TakeCode(FromJson<json::object>(node))) RefreshCode();
    };
    popup.ShowLoading();
    Database::GetOnce("DesktopCodes/users/" + SessionManager::GetUserID(), {&popup, read});
}

void DesktopTasksPopup::RefreshCode() {
    if (!instance) return;
    instance->ShowLoading();
    ServerCall{.function = "createDesktopCode", .onSuccess = {instance, &DesktopTasksPopup::TakeCode}, .spinner = false}
        .Send();
}

void DesktopTasksPopup::ShowLoading() {
    // A countdown left running would write its text over the cleared one.
    m_Timer.Stop();
    m_Loading = true;
    m_CodeText = QString();
    m_TimerText = QString();
}

bool DesktopTasksPopup::TakeCode(const json::object& record) {
    const auto code = Field<QString>(record, "code");
    const int validUntil = Field(record, "validUntil", 0);
    // A code is already expired in the second that equals validUntil, as in Setup and RunTimer.
    if (code.isEmpty() || Utils::GetTimestamp() >= validUntil) return false;
    currentCode = code;
    currentCodeValidUntil = validUntil;
    ShowCode();
    return true;
}

void DesktopTasksPopup::ShowCode() {
    m_Loading = false;
    m_CodeText = currentCode;
    // Two countdowns side by side would each ask for a new code at the end.
    m_Timer.Stop();
    m_Timer = StartWhileShown(RunTimer());
}

Routine DesktopTasksPopup::RunTimer() {
    while (Utils::GetTimestamp() < currentCodeValidUntil) {
        const int left = currentCodeValidUntil - Utils::GetTimestamp();
        m_TimerText = Translator::Translate(TTag::DESKTOP_TASKS_VALID_UNTIL, Utils::GetReadableTimeSpan(left));
        // The user has just entered the code on the site.
        if (m_RewardPanel && IsRewardClaimed()) Close();
        co_await Seconds(1);
    }
    RefreshCode();
}
