#pragma once

#include "platform/runtime/Component.h"

/// The state of a button that waits for something, and then shows for a moment how it went.
class ButtonLoader : public Component {
    VIEW_MODEL

public:
    enum class State { Idle, Loading, Succeeded, Failed };
    Q_ENUM(State)

    void LoadingStarted();
    /// `callback` runs once the button is idle again.
    void LoadingFinished(bool success, Action callback = {});
    /// A hidden button has nothing to show, so it counts as idle.
    bool IsIdle() const { return m_State == State::Idle || !IsShown(); }

private:
    Routine ShowResult();

    PROPERTY(ButtonLoader::State, state, m_State, State::Idle)
    RoutineHandle m_Result;
};
