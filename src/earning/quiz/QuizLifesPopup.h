/*
 * Declares the popup, whose button follows the user's lives on each update.
 */
#pragma once

#include "platform/runtime/Singleton.h"
#include "shell/navigation/PopupController.h"

/// Offers more quiz lives for a video.
class QuizLifesPopup : public PopupController, public Singleton<QuizLifesPopup> {
    VIEW_MODEL
    PROPERTY(QString, heartsAmountText, m_HeartsAmountText)
    PROPERTY(float, buttonOpacity, m_ButtonCanvasGroup, 1)

public:
    static void Setup();

    Q_INVOKABLE void WatchButton();

protected:
    void OnShow() override;
    // Half opacity only dims the button; a press still reaches WatchButton, which tells the user
    // that the lives suffice.
    void Update() override { m_ButtonCanvasGroup = HasEnoughLives() ? 0.5f : 1; }

private:
    bool HasEnoughLives() const;
    void AddLives();

    // Holds 0 until OnShow has read the limit.
    qint64 m_RewardedAdMaxAmount = 0;
};
