/*
 * Asks for a rating by one of two routes: the app's own dialog while the user's record does not
 * mark it as seen, otherwise the store's review flow, which is requested first and launched from
 * the reply. A route that runs to its end sets the flag that makes later calls return at once.
 */
#include "shell/hints/ReviewPrompt.h"

#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "shell/hints/ReviewDialog.h"
#include "shell/overlays/Blockers.h"

namespace {

void LogFlow(const QString& step, const StoreReview::Result& result) {
    qInfo().noquote() << QString("[Utils] Got in-app review dialog %1 flow IsSuccessful?: %2, Error?: %3")
                             .arg(step, result.isSuccessful ? "True" : "False", result.error);
}

}  // namespace

void ReviewPrompt::Try(const QString& placement) {
    const bool isListed = placement.isEmpty() || RemoteConfig::GetString("ReviewDialogPlacements").contains(placement);
    if (m_ReviewDialogShown || !isListed) return;
    qInfo().noquote() << "[Utils] Trying to show in-app review dialog for placement: " + placement;

    const auto config = RemoteConfig::GetObject<ReviewDialogConfig>("ReviewDialogConfig");
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    if (config && config->active && user && !user->reviewDialog)
        return ReviewDialog::Show(*config, {this, [this](bool) { OnDialogClosed(); }});

    InfiniteLoading::Show();
    StoreReview::Get().RequestReviewFlow({this, &ReviewPrompt::OnFlowRequested});
}

void ReviewPrompt::OnDialogClosed() {
    // Looked up again, because the dialog closes long after the check that opened it. The mark is
    // set whichever way it was closed.
    if (UserNode::UserManaged* user = SessionManager::GetUserManaged()) user->reviewDialog = true;
    SessionManager::SaveUserNode();
    m_ReviewDialogShown = true;
}

void ReviewPrompt::OnFlowRequested(const StoreReview::Result& result) {
    InfiniteLoading::Hide();
    LogFlow("REQUEST", result);
    // The flag stays clear here, so a later call may ask the store again.
    if (!result.isSuccessful) return;
    const auto launched = [this](const StoreReview::Result& launch) {
        LogFlow("LAUNCH", launch);
        // Set even when the launch failed, so it is not repeated in this run.
        m_ReviewDialogShown = true;
    };
    StoreReview::Get().LaunchReviewFlow(result.reviewInfo, {this, launched});
}
