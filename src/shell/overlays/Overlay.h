#pragma once

#include "platform/runtime/Component.h"

/// An overlay that animates out: after `isVisible` has gone false it stays active for a moment.
class Overlay : public Component {
    VIEW_MODEL
    PROPERTY(bool, isVisible, m_IsVisible)

protected:
    explicit Overlay(double hideDelay = 0.25);

    void Present();
    /// Runs `then` once the overlay has gone. Does nothing unless it is visible.
    void Dismiss(Action then = {});

private:
    Routine HideSoon(Action then);

    double m_HideDelay;
    RoutineHandle m_Hiding;
};
