#pragma once

#include "platform/runtime/Component.h"

/// The user's referral level with its progress: a badge on the home tab, and the head of the referral popup.
class ReferralLevel : public Component {
    VIEW_MODEL
    /// Empty until the user has a level.
    PROPERTY(QString, rank, m_RankIndexText)
    PROPERTY(QString, rankColor, m_RankImage, "#98A0C3")
    PROPERTY(float, progress, m_ProgressBarDest)
    PROPERTY(bool, progressShown, m_Progress)
    PROPERTY(bool, notificationDot, m_NotificationDot)

public:
    Q_INVOKABLE static void OpenReferral();

protected:
    void Update() override;
};
