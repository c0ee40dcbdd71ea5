#pragma once

#include "platform/runtime/FlowLock.h"
#include "platform/runtime/ListModel.h"
#include "shell/navigation/Tab.h"

/// Shows one tab at a time, chosen by name.
class TabSwitch : public Component, public Singleton<TabSwitch> {
    VIEW_MODEL
    LIST(ComponentList<Tab>, tabs, m_Tabs)

public:
    /// A flow lock: while it is set no tab opens. It is released when the main scene unloads.
    static inline FlowLock IsLocked;

    ~TabSwitch() override { IsLocked.FreeAll(); }

    template <class T>
    T& AddTab() {
        return m_Tabs.Add<T>();
    }

    static void StaticOpen(const QString& name);
    static bool IsReady() { return instance; }
    static bool IsOpened(const QString& name);
    static QString GetOpenedName();

    void Open(QString name);

protected:
    void OnStart() override { Open("HomeTab"); }
};
