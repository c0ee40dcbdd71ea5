/*
 * Switches the main scene's tabs by name: opening one closes the others in the same pass, then
 * vibrates, reports the switch and plays a click.
 */
#include "shell/navigation/TabSwitch.h"

#include "core/analytics/Analytics.h"
#include "platform/device/Audio.h"
#include "shell/device/Vibration.h"

void TabSwitch::StaticOpen(const QString& name) {
    if (instance) instance->Open(name);
}

bool TabSwitch::IsOpened(const QString& name) {
    return !name.isEmpty() && GetOpenedName() == name;
}

QString TabSwitch::GetOpenedName() {
    if (!instance) return {};
    const auto& tabs = instance->m_Tabs.Items();
    // A tab that is fading out is still active but no longer counts as opened.
    const auto opened = std::ranges::find_if(tabs, &Tab::IsOpened);
    return opened == tabs.end() ? QString() : (*opened)->Name();
}

void TabSwitch::Open(QString name) {
    // A refused call leaves the current tab as it is.
    if (IsLocked || std::ranges::count(m_Tabs.Items(), name, &Tab::Name) == 0) return;
    if (name == "CasesTab") name = "SkinsTab";

    for (Tab* tab : m_Tabs.Items()) tab->SetOpened(tab->Name() == name);
    Vibration::VibratePeek();
    Analytics::Report("tabOpened" + name);
    Audio::Get().Play("click");
}
