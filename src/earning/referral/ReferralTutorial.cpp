#include "earning/referral/ReferralTutorial.h"

#include "core/backend/ServerConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "earning/referral/ReferralPopup.h"

void ReferralTutorial::Setup() {
    if (!instance) return;
    instance->m_RewardsText =
        Translator::Translate(TTag::REFERRAL_REWARD_TUTORIAL_INVITE_2, Utils::GetConfigValue("ReferrerReward", 35),
                              Utils::GetConfigValue("ReceiverReward", 14));
    const auto finished = [] {
        if (UserNode::UserManaged* user = SessionManager::GetUserManaged()) user->referralTutorial = true;
        SessionManager::SaveUserNode();
        ReferralPopup::Setup();
    };
    instance->StoryTutorialPopup::Setup({instance, finished});
}
