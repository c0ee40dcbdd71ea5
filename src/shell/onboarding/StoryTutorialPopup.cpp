/*
 * Plays a story page by page. The frame timer and the user's taps both step through SwitchPage,
 * which closes the popup and runs the callback after the last page; a held pointer stops the
 * clock.
 */
#include "shell/onboarding/StoryTutorialPopup.h"

namespace {

constexpr double kPageSeconds = 8;
constexpr double kTapSeconds = 0.25;

}  // namespace

StoryTutorialPopup::StoryTutorialPopup(QStringList pages) {
    pages.removeIf([](const QString& name) { return name.contains("[OFF]"); });
    m_Pages = pages;
    SetClosable(false);
}

void StoryTutorialPopup::Setup(Action callback) {
    m_LatestCallback = std::move(callback);
    m_CurrentPage = 0;
    m_CurrentPageTimer = 0;
    m_Hold = false;
    SetOpened(true);
    // An earlier routine still running would see the popup open and advance the same timer a
    // second time each frame.
    m_PageTimer.Stop();
    m_PageTimer = Start(RunPageTimer());
}

void StoryTutorialPopup::Hide() {
    Close();
}

Routine StoryTutorialPopup::RunPageTimer() {
    while (IsOpened()) {
        m_PageProgress = float(m_CurrentPageTimer / kPageSeconds);
        co_await NextFrame();
        if (!m_Hold) m_CurrentPageTimer += Time::Delta();
        if (m_CurrentPageTimer > kPageSeconds) SwitchPage(1);
    }
}

void StoryTutorialPopup::PointerDown(bool right) {
    (right ? m_RightPointerDownTime : m_LeftPointerDownTime) = Time::Now();
    m_Hold = true;
}

void StoryTutorialPopup::PointerUp(bool right) {
    m_Hold = false;
    // Released after 0.2 seconds it steps; after 0.3 it only ends the pause.
    if (Time::Now() - (right ? m_RightPointerDownTime : m_LeftPointerDownTime) < kTapSeconds)
        SwitchPage(right ? 1 : -1);
}

void StoryTutorialPopup::SwitchPage(int value) {
    if (!IsOpened()) return;
    // A step back from page 0 starts that page over.
    const int page = std::max(m_CurrentPage + value, 0);
    if (page >= m_Pages->size()) {
        // Closes first, as the callback may open another popup.
        Hide();
        m_LatestCallback();
        return;
    }
    m_CurrentPage = page;
    m_CurrentPageTimer = 0;
    m_PageProgress = 0;
}
