#include "earning/quiz/QuizTopBar.h"

#include "earning/quiz/QuizTab.h"
#include "platform/runtime/Easing.h"

void QuizTopBar::Update() {
    const int step = std::clamp(QuizTab::GetStep(), 0, kQuizSteps);
    // Half a day done aims at 0.125 + 0.75 * 0.5 = 0.5, and a full day at 0.875.
    m_Fill = EaseToward(m_Fill, kFillAtStart + kFillOfADay * float(step) / kQuizSteps, 10);
    m_StepText = QString("%1 / %2").arg(step).arg(kQuizSteps);
    m_Milestones = step / kQuizStepsPerMilestone;
}
