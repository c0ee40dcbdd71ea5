#pragma once

#include "core/text/TTag.h"
#include "shell/overlays/Overlay.h"

/// A short notice at the top of the screen. A new one replaces the one that is up, once that has gone; one that is the
/// same as the one up, or as one waiting, is dropped, so that a held button is told once and not once a step.
class InfoToast : public Overlay, public Singleton<InfoToast> {
    VIEW_MODEL
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, description, m_Description)

public:
    static void Show(const QString& title, const QString& description, float time = 3);
    /// The usual toast, titled `INFORMATION`.
    static void Inform(const QString& description, float time = 3);
    static void Inform(TTag description, float time = 3);
    static void Hide();

private:
    /// The title and description of each toast that waits for the one up to go.
    QList<std::pair<QString, QString>> m_Waiting;
};
