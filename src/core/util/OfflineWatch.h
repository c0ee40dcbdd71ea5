#pragma once

#include "platform/runtime/Component.h"

/// Shows the connection-error popup in the main scene once the device has been offline for a while.
class OfflineWatch : public Component {
protected:
    void Update() override;
};
