#include "shell/navigation/PopupController.h"

#include "platform/runtime/Easing.h"
#include "shell/navigation/PopupSwitch.h"

namespace {

constexpr float kSpeed = 8;
constexpr float kHiddenWithin = 10;
constexpr float kMostOverdrag = 180;
constexpr float kSwipeScreensPerSecond = 0.75f;
/// A finger that has not moved for this long was at rest when it lifted.
constexpr double kRestSeconds = 0.05;

}  // namespace

PopupController::PopupController() {
    SetActive(false);
}

void PopupController::Open() {
    PopupSwitch::StaticOpen(Name());
}

void PopupController::SetOpened(bool opened) {
    if (opened == IsOpened()) return;
    m_IsOpened = opened;
    if (!opened) {
        m_Dragging = false;
        OnClosed();
    } else if (!IsActive()) {
        m_PanelY = kHidePosition;
        m_Alpha = 0;
        m_Interactable = false;
        Start(Animate());
        SetActive(true);
    }
}

Routine PopupController::Animate() {
    do {
        co_await NextFrame();
        if (!m_Dragging) m_PanelY = EaseToward(m_PanelY, m_IsOpened ? kShowPosition : kHidePosition, kSpeed, 0.5f);
        m_Alpha = EaseToward(m_Alpha, m_IsOpened ? 1 : 0, 2 * kSpeed);
        m_Interactable = m_Alpha > 0.1f;
    } while (m_IsOpened || std::abs(m_PanelY - kHidePosition) >= kHiddenWithin);
    SetActive(false);
}

void PopupController::PointerDrag(float deltaY) {
    if (!IsOpened()) return;
    m_PanelY = std::min(m_PanelY + deltaY, kShowPosition + kMostOverdrag);
    if (!std::exchange(m_Dragging, true)) m_DragStartTime = Time::Now();
    m_LastDragTime = Time::Now();
    m_LastDragDelta = deltaY;
}

void PopupController::PointerEndDrag(float travelled) {
    if (!std::exchange(m_Dragging, false)) return;
    const bool movingDown = m_LastDragDelta < 0 && Time::Now() - m_LastDragTime <= kRestSeconds;
    const bool swiped = -travelled > kSwipeScreensPerSecond * (Time::Now() - m_DragStartTime);
    if (movingDown || swiped) Close();
}
