#include "shell/messages/RetentionBonusInfoPopup.h"

#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/ServerCall.h"
#include "ui/Markup.h"

void RetentionBonusInfoPopup::Setup(const UserNode::Data::RetentionReward& retentionReward) {
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    if (!instance || !user || retentionReward.infoPopupSeen || Utils::GetTimestamp() >= retentionReward.expirationTs ||
        retentionReward.collectedAmount >= retentionReward.goalAmount)
        return;
    RetentionBonusInfoPopup& self = *instance;
    self.m_DisplayName = Translator::Translate(TTag::RETENTION_BONUS_INFO_HELLO, Literal(user->displayName));
    self.m_InstantReward = CoinsText(retentionReward.instantReward);
    self.m_BonusReward = '+' + CoinsText(retentionReward.bonusReward);
    self.m_CollectAmount = Translator::Translate(TTag::RETENTION_BONUS_INFO_GOAL, retentionReward.goalAmount);
    self.Open();
    self.StartWhileShown(self.CountDown(retentionReward.expirationTs));
}

void RetentionBonusInfoPopup::ConfirmButton() {
    const auto confirmed = [this](const json::object&) {
        Close();
        TabSwitch::StaticOpen("TasksTab");
    };
    ServerCall{.function = "confirmRetentionBonusInfo", .onSuccess = {this, confirmed}}.Send();
}

Routine RetentionBonusInfoPopup::CountDown(int expirationTs) {
    while (Utils::GetTimestamp() < expirationTs) {
        m_ExpirationTime = Utils::GetReadableTimeSpan(expirationTs - Utils::GetTimestamp(), true);
        co_await Seconds(1);
    }
    Close();
}
