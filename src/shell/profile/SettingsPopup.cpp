/*
 * Shows and changes sound, vibration and language, and leads on to other popups. The toggles
 * change the user record, save it and apply the setting to the device; the switches on screen
 * follow because Update copies them from the record. Language and the removal button are filled by
 * Setup alone.
 */
#include "shell/profile/SettingsPopup.h"

#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Languages.h"
#include "core/text/Translator.h"
#include "platform/device/Audio.h"
#include "shell/FeaturePort.h"
#include "shell/device/Pages.h"
#include "shell/device/Vibration.h"
#include "shell/home/HomeTab.h"
#include "shell/navigation/PopupSwitch.h"

void SettingsPopup::Setup() {
    if (!instance) return;
    instance->m_Language = LanguageName(Translator::GetLanguage());
    instance->m_AccountRemovalButton = RemoteConfig::GetBool("AccountRemovalEnabled", false);
}

void SettingsPopup::Update() {
    if (!SessionManager::GetData()) return;
    // Relies on the managed user being there whenever the record is.
    m_SoundOn = SessionManager::GetUserManaged()->sound;
    m_VibrationOn = SessionManager::GetUserManaged()->vibro;
}

void SettingsPopup::ToggleSound() {
    auto* user = SessionManager::GetUserManaged();
    if (!user) return;
    user->sound = !user->sound;
    SessionManager::SaveUserNode();
    // The volume comes before the click, so switching on is confirmed by a sound and switching off
    // is silent. ToggleVibration keeps the same order.
    Audio::Get().SetVolume(user->sound ? 1 : 0);
    Audio::Get().Play("click");
}

void SettingsPopup::ToggleVibration() {
    auto* user = SessionManager::GetUserManaged();
    if (!user) return;
    user->vibro = !user->vibro;
    SessionManager::SaveUserNode();
    Vibration::SetVibrationOn(user->vibro);
    Vibration::VibratePop();
}

void SettingsPopup::SetLanguage(const QString& lang) {
    // An unknown name leaves the language as it is; the refreshes below run regardless.
    if (const auto language = ParseLanguage(lang)) Translator::SetLanguage(*language);
    HomeTab::Refresh();
    FeaturePort::Get().RefreshTexts();
    // Moves the flag's mark, which Update does not touch.
    Setup();
}

void SettingsPopup::Support() {
    PopupSwitch::StaticOpen("TasksHelpPopup");
}

void SettingsPopup::Profile() {
    PopupSwitch::StaticOpen("OptionsPopup");
}

void SettingsPopup::RemoveAccount() {
    PopupSwitch::StaticOpen("RemoveAccountPopup");
}

void SettingsPopup::PrivacyPolicy() {
    Utils::OpenTermsPrivacyHubPage();
}
