#pragma once

#include <QStringList>

#include "shell/navigation/PopupController.h"

/// A story of timed pages: a short tap steps, a long press pauses. Its view is a Story with a StoryPage per name.
class StoryTutorialPopup : public PopupController {
    VIEW_MODEL
    PROPERTY(QStringList, pages, m_Pages)
    PROPERTY(int, currentPage, m_CurrentPage)
    /// How much of the current page's time has passed, from 0 to 1.
    PROPERTY(float, pageProgress, m_PageProgress)

public:
    /// A page whose name holds "[OFF]" is left out.
    explicit StoryTutorialPopup(QStringList pages);

    /// `callback` runs when the story has run past its last page.
    void Setup(Action callback);
    /// Ends the story without its callback.
    void Hide();

    Q_INVOKABLE void PointerDown(bool right);
    Q_INVOKABLE void PointerUp(bool right);
    Q_INVOKABLE void SwitchPage(int value);

private:
    Routine RunPageTimer();

    Action m_LatestCallback;
    RoutineHandle m_PageTimer;
    double m_CurrentPageTimer = 0;
    double m_LeftPointerDownTime = -1;
    double m_RightPointerDownTime = -1;
    bool m_Hold = false;
};
