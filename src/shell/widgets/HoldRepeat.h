#pragma once

#include "platform/runtime/Component.h"

/// A stepper's button: it steps when pressed, and then ever faster for as long as it is held and shown.
class HoldRepeat : public Component {
public:
    void Press(Action step);
    void Release() { m_Repeating.Stop(); }

private:
    static Routine Repeat(Action step);

    RoutineHandle m_Repeating;
};
