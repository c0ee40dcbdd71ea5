/*
 * Looks for the first unclaimed task in the user's data and offers it in the coins-won popup,
 * whose callback sends the claim. Success leads to OnClaimed, which drops the entry, closes the
 * popup, reports the payout and may go on to a survey or the review dialog.
 */
#include "earning/tasks/PendingTasks.h"

#include "core/analytics/Analytics.h"
#include "core/session/SessionManager.h"
#include "earning/tasks/TaskSurveyPopup.h"
#include "shell/FeaturePort.h"
#include "shell/hints/ReviewPrompt.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/ServerCall.h"
#include "shell/widgets/Coins.h"
#include "shell/widgets/CoinsWonPopup.h"

namespace {

/// So that its popup does not come back before the next snapshot.
void Forget(const QString& id) {
    UserNode::Data* data = SessionManager::GetData();
    if (!data) return;
    // Searched by the task's own id, not by the map key that the claim sends.
    const auto entry = std::ranges::find(data->lastTasks, id, [](const auto& each) { return each.second.id; });
    // The key is copied, since a reference to it would point into the entry being erased.
    if (entry != data->lastTasks.end()) data->lastTasks.erase(QString(entry->first));
}

}  // namespace

void PendingTasks::Update() {
    const UserNode::Data* data = SessionManager::GetData();
    if (!data || data->lastTasks.empty()) return;
    // Until the screen is free the entry simply stays in place, and a later Update tries again.
    if (!PopupSwitch::IsInterfaceFree() || !CoinsWonPopup::IsReady() || Coins::IsParticleUpdating()) return;

    // These are copies, so the callbacks can still use them after the entry has left lastTasks.
    const auto [key, task] = data->lastTasks.front();
    // Every tap sends this same call, so one that was booked but never answered still ends in success.
    const ServerCall claim{.function = "claimTaskReward",
                           .arguments = JsonObject({{"task_id", key}}),
                           .onSuccess = {this, [task = task](const json::object&) { OnClaimed(task); }}};
    CoinsWonPopup::Setup(task.prov, task.coins, {this, [claim] { claim.Send(); }});
}

void PendingTasks::OnClaimed(const UserNode::Data::LastTask& task) {
    Forget(task.id);
    PopupSwitch::StaticClose("CoinsWonPopup");

    Analytics::Report("taskReward" + task.prov, {{"amount", task.coins}});
    if (task.coins > 1000) {
        // One report at most: 12000 coins send the 10k event, 5000 the 1k event, and exactly 1000
        // neither.
        Analytics::Report(task.coins > 10000 ? "largeTaskReward10k" : "largeTaskReward1k", {{"amount", task.coins}});
    }
    Analytics::ReportOfferWallTaskRevenue(task);

    if (!TaskSurveyPopup::Open(task) && task.coins > 5 && FeaturePort::Get().CountSuccessfulPayouts() > 0) {
        Utils::TryToShowReviewDialog("afterPayoutReward");
    }
}
