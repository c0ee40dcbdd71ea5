#pragma once

#include "platform/runtime/Component.h"
#include "platform/sdk/TrackingConsent.h"

/// Stands in for the phone's tracking setting, which is off at each start. It is active while it asks.
class SandboxTracking : public Component, public TrackingConsent {
    VIEW_MODEL

public:
    SandboxTracking() { SetActive(false); }

    bool IsAuthorized() const override { return m_Authorized; }
    void OpenSettings() override { SetActive(true); }

    Q_INVOKABLE void Answer(bool allow) {
        m_Authorized = allow;
        SetActive(false);
    }

protected:
    bool OnBackKey() override {
        Answer(m_Authorized);
        return true;
    }

private:
    bool m_Authorized = false;
};
