/*
 * Gives the story a callback that sets reviewsTutorial on the user's record, if there is one, and
 * saves.
 */
#include "earning/reviews/ReviewsTutorial.h"

#include "core/session/SessionManager.h"

void ReviewsTutorial::Setup() {
    const auto finished = [] {
        if (UserNode::UserManaged* user = SessionManager::GetUserManaged()) user->reviewsTutorial = true;
        SessionManager::SaveUserNode();
    };
    if (instance) instance->StoryTutorialPopup::Setup({instance, finished});
}
