#pragma once

#include "store/items/Case3D.h"
#include "store/items/Item3D.h"

/// The two 3D scenes. Each is drawn and animated only while a screen has switched it on.
class World3D : public Component, public Singleton<World3D> {
public:
    World3D() {
        Toggle(&m_Item, false);
        Toggle(&m_Case, false);
    }

    static void Toggle(Component* parent, bool visibility) {
        if (parent) parent->SetActive(visibility);
    }
    static Component* GetItemParent() { return instance ? &instance->m_Item : nullptr; }
    static Component* GetCaseParent() { return instance ? &instance->m_Case : nullptr; }

private:
    Item3D& m_Item = Add<Item3D>();
    Case3D& m_Case = Add<Case3D>();
};
