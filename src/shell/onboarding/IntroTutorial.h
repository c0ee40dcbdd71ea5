#pragma once

#include "shell/onboarding/StoryTutorialPopup.h"

/// The story of the first start. It ends in the rules.
class IntroTutorial : public StoryTutorialPopup, public Singleton<IntroTutorial> {
    VIEW_MODEL
    /// Tasks as the way to earn, else invites.
    PROPERTY(bool, tasksBlock, m_TasksBlock)

public:
    IntroTutorial() : StoryTutorialPopup({"welcome", "earn", "spend", "trust"}) {}

    static void Setup();
    static void Hide();

private:
    void Finished();
};
