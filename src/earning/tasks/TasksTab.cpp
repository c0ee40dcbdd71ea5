/*
 * Switches between the task grid and the review center, of which `ShowPage` keeps one active. The
 * first show picks the starting page from remote config, and later shows keep the page the user
 * left. `Update` fits the page's top to the bonus bar.
 */
#include "earning/tasks/TasksTab.h"

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "earning/reviews/ReviewGroupDetails.h"
#include "earning/reviews/Reviews.h"
#include "earning/reviews/ReviewsTutorial.h"
#include "shell/overlays/InfoToast.h"

namespace {

constexpr float kPlainOffset = -30;
constexpr float kBonusBarOffset = -112.5f;

bool AreReviewsActive() {
    return RemoteConfig::GetBool("TasksReviewsActive", false);
}

}  // namespace

TasksTab::TasksTab() {
    m_Reviews.Push<Reviews>();
    m_Reviews.Push<ReviewGroupDetails>();
    ShowPage(m_Tasks);
}

void TasksTab::OnShow() {
    Update();
    // Only what stands above this line runs on every show.
    if (std::exchange(m_Initialized, true)) return;
    m_TasksReviewsActive = AreReviewsActive();
    // Stays false while reviews are off, so the first show never ends in the refusal of
    // `ReviewsButtonStatic`.
    m_ReviewsFirst = m_TasksReviewsActive && RemoteConfig::GetString("TasksTabDefaultPage", "Tasks") == "Reviews";
    m_ReviewsFirst ? ReviewsButtonStatic() : TasksButtonStatic();
}

void TasksTab::Update() {
    m_BonusBar.SetActive(BonusBar::IsConfigActive());
    // Read after `SetActive` above, or the offset would follow the bar's previous state.
    m_ContentOffset = m_BonusBar.IsActive() ? kBonusBarOffset : kPlainOffset;
}

void TasksTab::TasksButtonStatic() {
    if (instance) instance->ShowPage(instance->m_Tasks);
}

void TasksTab::ReviewsButtonStatic() {
    if (!instance) return;
    // Refused before the page switches, so a refusal is not reported as an opening.
    if (!AreReviewsActive()) return InfoToast::Inform(TTag::OPTION_NOT_AVAILABLE);
    ForceOpenReviewsStatic();
    Analytics::Report("reviewCenterOpened");
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    if (user && !user->reviewsTutorial) ReviewsTutorial::Setup();
}

void TasksTab::ForceOpenReviewsStatic() {
    if (instance) instance->ShowPage(instance->m_Reviews);
}

void TasksTab::Refresh() {
    Tasks::RefreshProvidersGrid();
    Reviews::Refresh();
    ReviewGroupDetails::Refresh();
    ReviewGroupComments::Refresh();
}

// Compares addresses, so `page` must be one of the two members; anything else would hide both.
void TasksTab::ShowPage(const Component& page) {
    m_Tasks.SetActive(&page == &m_Tasks);
    m_Reviews.SetActive(&page == &m_Reviews);
}
