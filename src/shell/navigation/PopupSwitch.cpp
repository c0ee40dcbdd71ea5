#include "shell/navigation/PopupSwitch.h"

#include "core/analytics/Analytics.h"
#include "platform/device/Audio.h"
#include "shell/FeaturePort.h"
#include "shell/device/Vibration.h"

void PopupSwitch::StaticOpen(const QString& name) {
    if (instance) instance->Open(name);
}

void PopupSwitch::StaticClose(const QString& name) {
    if (instance) instance->Close(name);
}

QString PopupSwitch::GetOpenedName() {
    const PopupController* opened = Opened();
    return opened ? opened->Name() : QString();
}

bool PopupSwitch::IsInterfaceFree() {
    return IsReady() && !IsAnyOpened() && !FeaturePort::Get().CheckPopupsLocked();
}

void PopupSwitch::Open(const QString& name) {
    PopupController* wanted = Find(name);
    if (name == GetOpenedName() || (wanted && wanted->IsLocked())) return;

    for (PopupController* popup : m_Popups) {
        if (popup != wanted) popup->Close();
    }
    // A popup's way of closing may have opened another: the request in hand still wins.
    if (PopupController* other = Opened(); other && other != wanted) other->Close();
    if (wanted) wanted->SetOpened(true);

    Vibration::VibratePop();
    Analytics::Report("popupOpened" + name);
    Audio::Get().Play("popup");
}

void PopupSwitch::Close(const QString& name) {
    if (PopupController* popup = Find(name)) popup->Close();
}

bool PopupSwitch::OnBackKey() {
    PopupController* popup = Opened();
    if (popup && popup->closable()) popup->ExitButton();
    return popup;
}

PopupController* PopupSwitch::Opened() {
    if (!instance) return nullptr;
    const auto opened = std::ranges::find_if(instance->m_Popups, &PopupController::IsOpened);
    return opened == instance->m_Popups.end() ? nullptr : *opened;
}

PopupController* PopupSwitch::Find(const QString& name) const {
    const auto found = std::ranges::find(m_Popups, name, &PopupController::Name);
    return found == m_Popups.end() ? nullptr : *found;
}
