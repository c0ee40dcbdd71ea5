#pragma once

#include "ui/ComponentStack.h"

/// The overlays, which lie above every scene and last across scene loads.
class ContextualPopups : public ComponentStack {
public:
    ContextualPopups();
};
