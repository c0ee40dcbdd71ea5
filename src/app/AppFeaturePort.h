#pragma once

#include "platform/runtime/Component.h"
#include "shell/FeaturePort.h"

/// Connects the shell's calls into the store and the earning features.
class AppFeaturePort : public Component, public FeaturePort {
public:
    // Cases
    bool CheckPopupsLocked() override { return false; }
    bool IsFreeOpeningAvailable() override { return false; }

    // Payouts
    int CountReadyPayouts() override { return 0; }

    // Quiz
    bool IsNewQuizAvailable() override { return false; }
};
