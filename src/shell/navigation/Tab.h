#pragma once

#include "platform/runtime/Component.h"

/// A full-screen page of the main scene. It fades in when opened, and stays active until it has faded out.
class Tab : public Component {
    VIEW_MODEL
    PROPERTY(bool, isVisible, m_IsVisible)
    PROPERTY(float, opacity, m_Opacity)

public:
    Tab();

    bool IsOpened() const { return IsActive() && m_IsVisible; }
    void SetOpened(bool opened);

private:
    Routine Fade();

    RoutineHandle m_Fade;
};
