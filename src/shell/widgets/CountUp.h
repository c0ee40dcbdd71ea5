#pragma once

#include "platform/runtime/Component.h"

/// A number that runs to its goal on the clock: quickly at first, then ever more slowly.
class CountUp : public Component {
    VIEW_MODEL
    PROPERTY(int, value, m_Value)
    PROPERTY(bool, running, m_Running)

public:
    /// Ends a count that is running, without its callback. `done` runs once the value is `to`, shown or not.
    void Run(int from, int to, float seconds, Action done = {});

private:
    Routine Count(int from, int to, float seconds, Action done);

    RoutineHandle m_Count;
};
