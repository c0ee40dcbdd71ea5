#pragma once

#include "shell/onboarding/StoryTutorialPopup.h"

/// The story before a user's first visit to Playtime. It ends by opening that wall.
class PlaytimeTutorial : public StoryTutorialPopup, public Singleton<PlaytimeTutorial> {
    VIEW_MODEL

public:
    PlaytimeTutorial() : StoryTutorialPopup({"earn", "steps"}) {}

    static void Setup();
};
