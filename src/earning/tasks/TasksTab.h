#pragma once

#include "earning/tasks/Tasks.h"
#include "shell/navigation/Tab.h"
#include "shell/widgets/BonusBar.h"
#include "ui/ComponentStack.h"

/// The earn tab: the provider grid, and the review center when remote config has it on.
class TasksTab : public Tab, public Singleton<TasksTab> {
    VIEW_MODEL
    CHILD(Tasks, tasks, m_Tasks)
    /// The review center's screens.
    CHILD(ComponentStack, reviews, m_Reviews)
    CHILD(BonusBar, bonusBar, m_BonusBar)
    /// The page switch shows in place of the title.
    PROPERTY(bool, navigation, m_TasksReviewsActive)
    PROPERTY(bool, reviewsFirst, m_ReviewsFirst)
    /// Of the page's top, upward positive. It makes room for the bonus bar.
    PROPERTY(float, contentOffset, m_ContentOffset)

public:
    TasksTab();

    Q_INVOKABLE static void TasksButtonStatic();
    Q_INVOKABLE static void ReviewsButtonStatic();
    /// Whatever remote config says.
    static void ForceOpenReviewsStatic();
    /// After the language has changed.
    static void Refresh();

protected:
    void OnShow() override;
    void Update() override;

private:
    void ShowPage(const Component& page);

    bool m_Initialized = false;
};
