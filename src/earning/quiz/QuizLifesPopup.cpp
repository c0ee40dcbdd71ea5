/*
 * Trades a rewarded video for quiz lives. Opening the popup reads the limit and the label from the
 * remote config; the button then either explains why no video is offered or plays one. Only a
 * video that was shown and rewarded leads on to the user record, which is changed, saved and
 * followed by closing the popup.
 */
#include "earning/quiz/QuizLifesPopup.h"

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "earning/ads/Ads.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/InfoToast.h"
#include "shell/widgets/Particles.h"

namespace {

int LivesForVideo() {
    return int(RemoteConfig::GetLong("QuizLivesForRewarded", 2));
}

}  // namespace

void QuizLifesPopup::Setup() {
    if (instance) instance->Open();
}

void QuizLifesPopup::OnShow() {
    m_RewardedAdMaxAmount = RemoteConfig::GetLong("QuizLivesRewardedAdMaxAmount", 0);
    m_HeartsAmountText = "+" + QString::number(LivesForVideo());
}

// The comparison is strict: with a limit of 2, a user with 2 lives may still watch, and one with 3
// may not. Without a user it gives false.
bool QuizLifesPopup::HasEnoughLives() const {
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    return user && user->quizLifes > m_RewardedAdMaxAmount;
}

void QuizLifesPopup::WatchButton() {
    if (HasEnoughLives())
        return InfoToast::Inform(Translator::Translate(TTag::QUIZ_LIVES_ENOUGH, m_RewardedAdMaxAmount));

    const auto ended = [add = Action(this, &QuizLifesPopup::AddLives)](bool shown, bool rewarded) {
        InfiniteLoading::Hide();
        if (shown && rewarded) add();
    };
    // Shown before the ad is requested, so that the callback's Hide comes after it even if the
    // answer arrives at once.
    InfiniteLoading::Show();
    Ads::ShowRewardedVideo("QuizLives", {InfiniteLoading::instance, ended});
}

void QuizLifesPopup::AddLives() {
    UserNode::UserManaged* user = SessionManager::GetUserManaged();
    // The user is fetched anew because the session may have changed while the video ran.
    if (!user) return;
    user->quizLifes += LivesForVideo();
    SessionManager::SaveUserNode();
    Close();
    Particles::Fire(Particles::Type::HEARTS, LivesForVideo());
    Analytics::Report("quizLivesAdded", {{"index", user->quizStep}});
}
