/*
 * Gives the story a callback that marks it as seen, saves, and opens the Adjoe wall, or does
 * nothing without a user record.
 */
#include "earning/tasks/PlaytimeTutorial.h"

#include "core/session/SessionManager.h"
#include "earning/ads/Ads.h"

void PlaytimeTutorial::Setup() {
    const auto finished = [] {
        UserNode::UserManaged* user = SessionManager::GetUserManaged();
        if (!user) return;
        user->playtimeTutorial = true;
        SessionManager::SaveUserNode();
        Ads::ShowAdjoeOfferWall(false);
    };
    if (instance) instance->StoryTutorialPopup::Setup({instance, finished});
}
