#pragma once

#include "shell/onboarding/StoryTutorialPopup.h"

/// The story of how inviting pays. It ends by opening the referral popup.
class ReferralTutorial : public StoryTutorialPopup, public Singleton<ReferralTutorial> {
    VIEW_MODEL
    PROPERTY(QString, rewardsText, m_RewardsText)

public:
    ReferralTutorial() : StoryTutorialPopup({"invite", "bonus"}) {}

    static void Setup();
};
