/*
 * Keeps the badge in step with the user's referral record, taking level, next level and claimable
 * coins from ReferralPopup so that both show the same.
 */
#include "earning/referral/ReferralLevel.h"

#include "core/session/SessionManager.h"
#include "earning/referral/ReferralPopup.h"
#include "earning/tasks/Tasks.h"
#include "platform/runtime/Easing.h"
#include "ui/Edition.h"
#include "ui/HtmlColor.h"

void ReferralLevel::OpenReferral() {
    Tasks::OpenReferralStatic();
}

void ReferralLevel::Update() {
    const UserNode::Data* data = SessionManager::GetData();
    if (!data || !data->referralInfo) return;
    const auto& info = *data->referralInfo;
    const auto [index, level] = ReferralPopup::GetConfig(info, false);
    if (!level) return;

    m_RankIndexText = QString::number(index + 1);
    const QString color = level->colors.value(Edition::IsRobux() ? "Roblox" : "CSGO", level->color);
    // A colour that cannot be read keeps the one on show.
    m_RankImage = HtmlColor(color).value_or(*m_RankImage);

    const auto next = ReferralPopup::GetConfig(info, true).second;
    // 300 coins toward a level at 1200 give 0.25. Without a next level the bar is full, and the
    // check of the amount avoids a division by zero.
    const float target = next && next->amount > 0 ? float(info.coins) / float(next->amount) : 1;
    m_ProgressBarDest = std::clamp(EaseToward(m_ProgressBarDest, target, 6), 0.f, 1.f);
    m_Progress = m_ProgressBarDest > 0.01f;
    m_NotificationDot = ReferralPopup::GetClaimable(info) > 0;
}
