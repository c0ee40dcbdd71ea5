#pragma once

#include "core/records/Configs.h"
#include "shell/navigation/PopupController.h"

/// The operator's notice at the start. One that is not skippable holds the app.
class InitialInfoPopup : public PopupController, public Singleton<InitialInfoPopup> {
    VIEW_MODEL
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, body, m_Body)
    PROPERTY(bool, alignCenter, m_AlignCenter)
    PROPERTY(QString, imageURL, m_Image)
    PROPERTY(QString, buttonText, m_ButtonText)
    PROPERTY(bool, hasButton, m_ButtonObject)

public:
    static void Setup(const InitialInfo& initialInfo);

    Q_INVOKABLE void Button();

private:
    std::optional<ActionConfig> m_ButtonAction;
};
