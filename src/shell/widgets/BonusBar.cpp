/*
 * Shows how far the user is toward the retention bonus and how long it still runs, and hides the
 * bar once the bonus is gone, expired or reached.
 */
#include "shell/widgets/BonusBar.h"

#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "platform/runtime/Easing.h"

namespace {
constexpr float kProgressSpeed = 5;
}

bool BonusBar::IsConfigActive() {
    const UserNode::Data* data = SessionManager::GetData();
    if (!data || !data->retentionReward) return false;
    const auto& bonus = *data->retentionReward;
    // Both limits are strict: the bonus ends in the very second of expirationTs, and 10 collected
    // of 10 is no longer active.
    return Utils::GetTimestamp() < bonus.expirationTs && bonus.collectedAmount < bonus.goalAmount &&
           bonus.bonusReward > 0;
}

void BonusBar::Update() {
    // Also guards the next line, which dereferences the record and its reward unchecked.
    if (!IsConfigActive()) return SetActive(false);
    const auto& bonus = *SessionManager::GetData()->retentionReward;
    m_Title = Translator::Translate(TTag::RETENTION_BONUS_BAR_TITLE, bonus.bonusReward);
    m_Subtitle = Translator::Translate(TTag::RETENTION_BONUS_BAR_SUBTITLE, bonus.goalAmount);
    m_ProgressText = Fill("[1] / [2]", bonus.collectedAmount, bonus.goalAmount);
    // 3 of 12 gives a target of 0.25, which the bar approaches from the 0 set in OnShow. The casts
    // prevent integer division, which would give 0.
    m_Progress =
        EaseToward(m_Progress, float(bonus.collectedAmount) / float(std::max(bonus.goalAmount, 1)), kProgressSpeed);
    m_TimerText = Utils::GetReadableTimeSpan(bonus.expirationTs - Utils::GetTimestamp());
}
