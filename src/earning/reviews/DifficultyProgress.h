#pragma once

#include "platform/runtime/Component.h"

/// A row of dots that shows how hard a task is. Even the easiest has half a dot.
class DifficultyProgress : public Component {
    VIEW_MODEL
    /// How much of each is filled.
    PROPERTY(QList<qreal>, dots, m_Dots)
    /// Where the dots' colour lies on the view's gradient, from 0 to 1.
    PROPERTY(float, gradient, m_Gradient)

public:
    /// From 0 to 1.
    void Setup(float difficulty);
};
