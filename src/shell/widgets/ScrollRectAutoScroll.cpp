#include "shell/widgets/ScrollRectAutoScroll.h"

#include <algorithm>

#include "core/util/DelayedTasks.h"
#include "platform/runtime/Easing.h"

namespace {
int g_Carousels = 0;
}

ScrollRectAutoScroll::ScrollRectAutoScroll(Settings settings)
    : m_Settings(settings), m_Number(++g_Carousels), m_Forward(settings.forward) {}

void ScrollRectAutoScroll::SetRow(int items, qreal viewportWidth, qreal firstItemWidth) {
    m_Items = std::max(items, 0);
    m_ViewportWidth = viewportWidth;
    m_FirstItemWidth = firstItemWidth;
}

void ScrollRectAutoScroll::Moved(qreal position, bool moving) {
    m_Moving = moving;
    if (m_Lock) m_Position = std::clamp(position, 0., 1.);
}

void ScrollRectAutoScroll::OnStart() {
    m_Lock = true;
    Start(BeginTour());
}

void ScrollRectAutoScroll::OnShow() {
    StartWhileShown(Stepping());
}

/// It begins at the far end of the row, and so first sweeps back over it to the first item.
Routine ScrollRectAutoScroll::BeginTour() {
    co_await Until([this] { return m_Items > 1; });
    m_FocusedIndex = 0;
    m_Position = m_Forward ? 1 : 0;
    m_Lock = false;
}

/// It steps on while the movement is held, so that it goes on from wherever it has got to.
Routine ScrollRectAutoScroll::Stepping() {
    co_await Until([this] { return m_Items > 1; });
    co_await Seconds(m_Settings.initialDelay);
    for (;;) {
        co_await NextFrame();
        m_Timer += Time::Delta();
        if (m_Timer >= m_Settings.waitTime && m_Items > 1) Step();
    }
}

/// Back and forth: past either end it turns, onto the item before that end.
void ScrollRectAutoScroll::Step() {
    m_Timer = 0;
    int next = m_FocusedIndex + (m_Forward ? 1 : -1);
    if (next > m_Items - 1 || next < 0) {
        m_Forward = !m_Forward;
        next = std::clamp(next > 0 ? m_Items - 2 : 1, 0, m_Items - 1);
    }
    m_FocusedIndex = next;
}

void ScrollRectAutoScroll::Update() {
    // The first and the last item can be centred.
    if (m_Items > 0) m_Padding = qreal(RoundHalfToEven(m_ViewportWidth / 2 - m_FirstItemWidth / 2));
    if (m_Lock) return;
    const qreal target = m_Items > 1 ? std::clamp(qreal(m_FocusedIndex) / (m_Items - 1), 0., 1.) : 0;
    m_Position = EaseToward(float(m_Position), float(target), m_Settings.lerpSpeed);
}

void ScrollRectAutoScroll::UnlockMovement() {
    const QString resting = TaskId("UnlockWait1_");
    const QString waiting = TaskId("UnlockWait2_");
    Utils::CancelTask(resting);
    Utils::CancelTask(waiting);
    Utils::DelayedTask([this] { return !m_Moving; },
                       {this,
                        [this, waiting] {
                            Utils::DelayedTask(m_Settings.waitTime, {this, &ScrollRectAutoScroll::Resume}, waiting);
                        }},
                       resting);
}

void ScrollRectAutoScroll::Resume() {
    m_Timer = 0;
    m_FocusedIndex = int(RoundHalfToEven(m_Position * std::max(m_Items - 1, 0)));
    m_Lock = false;
}
