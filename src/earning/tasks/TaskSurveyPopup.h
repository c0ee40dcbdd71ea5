#pragma once

#include "core/records/UserNode.h"
#include "platform/runtime/RunState.h"
#include "shell/navigation/PopupController.h"

/// Invites the user to a short web survey about the task that they have just been paid for.
class TaskSurveyPopup : public PopupController, public Singleton<TaskSurveyPopup> {
    VIEW_MODEL
    PROPERTY(QString, infoText, m_InfoText)

public:
    /// False when remote config wants no survey for this task now.
    static bool Open(const UserNode::Data::LastTask& task);

    Q_INVOKABLE void SurveyButton() const;

private:
    QString m_SurveyUrl;
    /// The limit per run goes on across sign-ins.
    struct RunData {
        int m_DisplayCount = 0;
    };
};
