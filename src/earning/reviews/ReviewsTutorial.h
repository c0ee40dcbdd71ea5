#pragma once

#include "shell/onboarding/StoryTutorialPopup.h"

/// The story at a user's first visit to the review center.
class ReviewsTutorial : public StoryTutorialPopup, public Singleton<ReviewsTutorial> {
    VIEW_MODEL

public:
    ReviewsTutorial() : StoryTutorialPopup({"decide", "explore", "outro"}) {}

    static void Setup();
};
