#pragma once

#include "shell/navigation/Tab.h"

/// The first tab.
class HomeTab : public Tab, public Singleton<HomeTab> {
    VIEW_MODEL
    PROPERTY(QString, avatarURL, m_AvatarImage)
    PROPERTY(QString, nameText, m_NameText)

public:
    static void Refresh();

protected:
    void OnShow() override { Refresh(); }
};
