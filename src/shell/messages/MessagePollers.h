#pragma once

// What the server has left in the user record opens as a popup once the interface is free, one entry at a time.

#include "platform/runtime/Component.h"

/// Notes, and after them the notice of a retention bonus.
class Informations : public Component {
protected:
    void Update() override;
};

class Questions : public Component {
protected:
    void Update() override;
};
