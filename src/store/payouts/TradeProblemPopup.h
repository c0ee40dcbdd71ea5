#pragma once

#include "shell/navigation/PopupController.h"

/// Helps a user whose Steam account cannot receive trades.
class TradeProblemPopup : public PopupController, public Singleton<TradeProblemPopup> {
    VIEW_MODEL
    PROPERTY(QString, articleLink, m_ArticleLink)

public:
    /// Opens it, in a scene that has it.
    static void Setup();

    Q_INVOKABLE static void LinkButton();
    Q_INVOKABLE static void SteamHelpButton();
};
