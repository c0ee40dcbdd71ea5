#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Property.h"

/// The day's progress, with a marker at each milestone.
class QuizTopBar : public Component {
    VIEW_MODEL
    PROPERTY(float, fill, m_Fill, kFillAtStart)
    PROPERTY(QString, stepText, m_StepText)
    /// How many of the markers are complete.
    PROPERTY(int, milestones, m_Milestones)

protected:
    void Update() override;

private:
    static constexpr float kFillAtStart = 0.125f;
    static constexpr float kFillOfADay = 0.75f;
};
