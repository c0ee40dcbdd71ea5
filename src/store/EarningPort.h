#pragma once

#include "platform/runtime/Singleton.h"

/// What the store needs from the earning features. The app implements it.
class EarningPort : public Singleton<EarningPort> {
public:
    virtual ~EarningPort() = default;

    // Ads

    // Tasks

    // Raffles
};
