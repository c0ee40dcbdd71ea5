#pragma once

#include "core/records/Configs.h"
#include "platform/runtime/Component.h"

/// The banner at the top of the home tab. Its texts may hold "{nick}" and "{countdown:UNIX-TIME}".
class StatusBar : public Component, public Singleton<StatusBar> {
    VIEW_MODEL
    PROPERTY(QString, backgroundColor, m_Background)
    PROPERTY(QString, buttonColor, m_ButtonImage)
    PROPERTY(QString, iconURL, m_Icon)
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, subtitle, m_Subtitle)
    PROPERTY(QString, buttonText, m_ButtonText)

public:
    StatusBar() { SetActive(false); }

    /// The first banner of remote config whose time has come and not passed; null without one.
    static const StatusBarConfig* PickConfig();
    /// Has the next frame draw it anew.
    static void Refresh();

    Q_INVOKABLE void Button();

protected:
    void OnShow() override { Refresh(); }
    void Update() override;

private:
    Routine TextPlaceholders();

    std::shared_ptr<const std::vector<StatusBarConfig>> m_AvailableConfigs;
    const StatusBarConfig* m_UsedConfig = nullptr;
    RoutineHandle m_Placeholders;
};
