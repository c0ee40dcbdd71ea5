/*
 * Fades a page in or out frame by frame; a new call stops the running fade and goes on from the
 * opacity it had reached.
 */
#include "shell/navigation/Tab.h"

#include "platform/runtime/Easing.h"

namespace {
constexpr float kFadeSeconds = 0.15f;
}

Tab::Tab() {
    SetActive(false);
}

void Tab::SetOpened(bool opened) {
    // A tab already inactive has nothing to fade out.
    if (!opened && !IsActive()) return;
    m_IsVisible = opened;
    SetActive(true);
    m_Fade.Stop();
    m_Fade = Start(Fade());
}

Routine Tab::Fade() {
    const float goal = m_IsVisible ? 1 : 0;
    while (m_Opacity != goal) {
        co_await NextFrame();
        m_Opacity = MoveToward(m_Opacity, goal, 1 / kFadeSeconds);
    }
    SetActive(m_IsVisible);
}
