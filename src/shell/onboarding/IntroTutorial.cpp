/*
 * Runs the first-start story; when it has passed its last page, the tutorial is marked as
 * completed and the rules open. Hiding it does neither.
 */
#include "shell/onboarding/IntroTutorial.h"

#include "core/backend/RemoteConfig.h"
#include "core/util/Scenes.h"
#include "shell/navigation/PopupSwitch.h"

void IntroTutorial::Setup() {
    if (!instance) return;
    instance->m_TasksBlock = Utils::AreTasksActive();
    instance->StoryTutorialPopup::Setup({instance, &IntroTutorial::Finished});
}

void IntroTutorial::Hide() {
    if (instance) instance->StoryTutorialPopup::Hide();
}

void IntroTutorial::Finished() {
    Utils::SetTutorialCompleted();
    PopupSwitch::StaticOpen("RulesPopup");
}
