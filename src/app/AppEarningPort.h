#pragma once

#include "platform/runtime/Component.h"
#include "store/EarningPort.h"

/// Connects the store's calls into the earning features.
class AppEarningPort : public Component, public EarningPort {
public:
    // Ads

    // Tasks

    // Raffles
};
