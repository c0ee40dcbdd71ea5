/*
 * Hides in two steps: invisible at once, inactive after the delay.
 */
#include "shell/overlays/Overlay.h"

Overlay::Overlay(double hideDelay) : m_HideDelay(hideDelay) {
    SetActive(false);
}

void Overlay::Present() {
    // Showing it again cancels a pending hide, whose callback then never runs.
    m_Hiding.Stop();
    SetActive(true);
    m_IsVisible = true;
}

void Overlay::Dismiss(Action then) {
    if (m_IsVisible) m_Hiding = Start(HideSoon(std::move(then)));
}

Routine Overlay::HideSoon(Action then) {
    m_IsVisible = false;
    co_await Seconds(m_HideDelay);
    SetActive(false);
    then();
}
