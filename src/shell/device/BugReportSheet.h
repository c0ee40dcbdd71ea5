#pragma once

#include <QImage>

#include "shell/navigation/PopupController.h"

/// The form on which a user reports a problem. It lies above every scene.
class BugReportSheet : public PopupController, public Singleton<BugReportSheet> {
    VIEW_MODEL
    PROPERTY(QString, description, m_Description)
    PROPERTY(bool, sending, m_Sending)

public:
    void Show(const QString& description, QImage screenshot);

    Q_INVOKABLE void Submit(const QString& email, const QString& description);

protected:
    bool OnBackKey() override;

private:
    void Submitted(bool success);

    QImage m_Screenshot;
};

namespace Utils {
void ShowBugReportSheet();
}
