#pragma once

#include "shell/navigation/NavItemHighlighter.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/widgets/Coins.h"
#include "shell/widgets/Particles.h"
#include "store/cases/SkinsTab.h"
#include "ui/ComponentStack.h"

/// What a signed-in user sees: a header, one tab, the navigation bar, and popups above them.
class MainScene : public Component {
    VIEW_MODEL
    CHILD(Coins, coins, m_Coins)
    CHILD(NotificationDot, profileDot, m_ProfileDot, NotificationDot::Type::OPTIONS)
    CHILD(TabSwitch, tabs, m_Tabs)
    PROPERTY(SkinsTab*, skinsTab, m_SkinsTab)
    LIST(ComponentList<NavItemHighlighter>, navItems, m_NavItems)
    /// The popups, and whatever else covers the whole scene.
    CHILD(ComponentStack, above, m_Above)
    CHILD(Particles, particles, m_Particles)

public:
    MainScene();

    Q_INVOKABLE static void ProfileButton();
    Q_INVOKABLE static void CoinsButton();

private:
    void AddTabs();
    void AddPopups(PopupSwitch& popups);
    void AddNavItem(NavItemHighlighter::Config config) { m_NavItems.Add(std::move(config)); }
};
