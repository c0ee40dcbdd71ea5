#pragma once

#include "core/records/UserNode.h"
#include "shell/navigation/PopupController.h"

/// Hands over a gift, and tells of the bonus that tasks unlock before its time runs out.
class RetentionBonusInfoPopup : public PopupController, public Singleton<RetentionBonusInfoPopup> {
    VIEW_MODEL
    PROPERTY(QString, greeting, m_DisplayName)
    PROPERTY(QString, instantReward, m_InstantReward)
    PROPERTY(QString, bonusReward, m_BonusReward)
    PROPERTY(QString, goalText, m_CollectAmount)
    PROPERTY(QString, timeLeft, m_ExpirationTime)

public:
    /// Does nothing for a bonus that was seen, reached or missed.
    static void Setup(const UserNode::Data::RetentionReward& retentionReward);

    Q_INVOKABLE void ConfirmButton();

private:
    Routine CountDown(int expirationTs);
};
