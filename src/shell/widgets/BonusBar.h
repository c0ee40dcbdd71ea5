#pragma once

#include "platform/runtime/Component.h"

/// The progress toward the retention bonus. It hides itself when there is none to be had.
class BonusBar : public Component {
    VIEW_MODEL
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, subtitle, m_Subtitle)
    PROPERTY(QString, timerText, m_TimerText)
    PROPERTY(QString, progressText, m_ProgressText)
    PROPERTY(float, progress, m_Progress)

public:
    static bool IsConfigActive();

protected:
    void OnShow() override { m_Progress = 0; }
    void Update() override;
};
