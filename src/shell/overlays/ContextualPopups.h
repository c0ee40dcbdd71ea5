#pragma once

#include "ui/ComponentStack.h"

/// The overlays, which lie above every scene and last across scene loads.
class ContextualPopups : public ComponentStack {
public:
    ContextualPopups();

    /// For the overlays of higher layers, which lie beneath the shared ones.
    ComponentStack& Features() { return m_Features; }

private:
    ComponentStack& m_Features = Push<ComponentStack>();
};
