#pragma once

#include <QString>

#include "platform/runtime/Singleton.h"

/// What the shell needs from the store and the earning features. The app implements it.
class FeaturePort : public Singleton<FeaturePort> {
public:
    virtual ~FeaturePort() = default;

    // Cases
    /// True while a case is being opened, or its result is on screen.
    virtual bool CheckPopupsLocked() = 0;
    virtual bool IsFreeOpeningAvailable() = 0;

    // Payouts
    virtual int CountReadyPayouts() = 0;

    // Quiz
    virtual bool IsNewQuizAvailable() = 0;
};
