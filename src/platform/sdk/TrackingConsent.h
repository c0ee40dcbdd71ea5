#pragma once

#include "platform/runtime/Singleton.h"

/// Whether an iOS user lets the app track them across other apps.
class TrackingConsent : public Singleton<TrackingConsent> {
public:
    virtual ~TrackingConsent() = default;

    virtual bool IsAuthorized() const = 0;
    /// Leads to where the user can change it.
    virtual void OpenSettings() = 0;
};
