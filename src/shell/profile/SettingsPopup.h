#pragma once

#include "shell/navigation/PopupController.h"

/// Sound, vibration and language, and the ways to help, privacy and account removal.
class SettingsPopup : public PopupController, public Singleton<SettingsPopup> {
    VIEW_MODEL
    PROPERTY(bool, soundOn, m_SoundOn)
    PROPERTY(bool, vibrationOn, m_VibrationOn)
    /// The name of the language whose flag is marked.
    PROPERTY(QString, language, m_Language)
    PROPERTY(bool, accountRemovalShown, m_AccountRemovalButton)

public:
    static void Setup();

    Q_INVOKABLE static void ToggleSound();
    Q_INVOKABLE static void ToggleVibration();
    Q_INVOKABLE static void SetLanguage(const QString& lang);
    Q_INVOKABLE static void Support();
    Q_INVOKABLE static void Profile();
    Q_INVOKABLE static void RemoveAccount();
    Q_INVOKABLE static void PrivacyPolicy();

protected:
    void OnShow() override { Setup(); }
    void Update() override;
};
