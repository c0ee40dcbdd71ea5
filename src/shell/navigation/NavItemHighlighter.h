#pragma once

#include "core/text/TTag.h"
#include "shell/navigation/NotificationDot.h"

/// A button of the navigation bar, lit while its tab is shown.
class NavItemHighlighter : public Component {
    VIEW_MODEL

public:
    struct Config {
        QString tab;
        QString icon;
        TTag label;
        NotificationDot::Type dot = NotificationDot::Type::NONE;
    };

    explicit NavItemHighlighter(Config config);

    Q_INVOKABLE void Open();

protected:
    void Update() override;

private:
    Config m_Config;
    PROPERTY(QString, icon, m_Icon, m_Config.icon)
    PROPERTY(QString, label, m_Label)
    PROPERTY(bool, focused, m_Focused)
    CHILD(NotificationDot, dot, m_Dot, m_Config.dot)
};
