#pragma once

#include "core/records/Json.h"
#include "shell/navigation/PopupController.h"

/// Shows the address of the desktop site, and the short-lived code by which that site knows the user.
class DesktopTasksPopup : public PopupController, public Singleton<DesktopTasksPopup> {
    VIEW_MODEL
    PROPERTY(QString, url, m_URLText)
    PROPERTY(QString, rewardText, m_RewardText)
    PROPERTY(bool, rewardPanel, m_RewardPanel)
    PROPERTY(QString, code, m_CodeText)
    PROPERTY(QString, timerText, m_TimerText)
    PROPERTY(bool, loading, m_Loading)

public:
    static void Setup();
    /// Asks the server for a new code.
    static void RefreshCode();

private:
    void ShowLoading();
    /// Keeps and shows the code of `{code, validUntil}`. False when it holds none that is still valid.
    bool TakeCode(const json::object& record);
    void ShowCode();
    Routine RunTimer();

    QString currentCode;
    int currentCodeValidUntil = 0;
    RoutineHandle m_Timer;
};
