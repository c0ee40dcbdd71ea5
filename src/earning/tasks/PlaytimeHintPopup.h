#pragma once

#include "platform/runtime/RunState.h"
#include "shell/navigation/PopupController.h"

/// Explains what Playtime's usage access is good for, to a user who has not granted it.
class PlaytimeHintPopup : public PopupController, public Singleton<PlaytimeHintPopup> {
    VIEW_MODEL
    PROPERTY(QString, infoTextUp, m_InfoTextUp)
    PROPERTY(QString, infoTextDown, m_InfoTextDown)

public:
    /// Counts the visit. `callback` runs at the hint's button, or inside the call when no hint is due.
    static void Show(Action callback);

    Q_INVOKABLE void ContinueButton();

private:
    Action m_Continue;
    /// The limit per run goes on across sign-ins.
    struct RunData {
        int m_DisplayCount = 0;
    };
};
