#pragma once

#include <QColor>

#include "core/records/Configs.h"
#include "platform/runtime/Component.h"

/// One way to earn coins, named after its provider.
class ProviderTile : public Component {
    VIEW_MODEL
    PROPERTY(bool, hasBadge, m_Badge)
    PROPERTY(QColor, badgeColor, m_BadgeColor, "#FF5470")
    PROPERTY(QString, badgeText, m_BadgeText)
    PROPERTY(float, opacity, m_Opacity, 1)
    // The video tile shows either its timer or the loading hint.
    PROPERTY(bool, timer, m_Timer)
    PROPERTY(bool, timerOn, m_TimerOn)
    PROPERTY(QString, timerText, m_TimerText)
    PROPERTY(bool, infoLoader, m_InfoLoader)

public:
    ProviderTile(const QString& name, Action pressed);

    void Setup(const TaskTileConfig& config);
    void SetTileState(bool active) { m_Opacity = active ? 1 : 0.5f; }
    void OverrideBadgeText(const QString& text) { m_BadgeText = text; }
    /// False, and no change, when it is no HTML colour.
    bool OverrideBadgeColor(const QString& color);

    Q_INVOKABLE void Press() { m_Pressed(); }

protected:
    void Update() override;

private:
    TaskTileConfig m_Config;
    Action m_Pressed;
};
