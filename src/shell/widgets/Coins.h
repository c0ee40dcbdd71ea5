#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/FlowLock.h"

/// The coin counter. A fall of the balance shows at once; a rise is flown in.
class Coins : public Component, public Singleton<Coins> {
    VIEW_MODEL
    PROPERTY(int, amount, m_Amount)

public:
    /// A flow lock: while it is set the counter stands still. It is released when the main scene unloads.
    static inline FlowLock GlobalLock;

    ~Coins() override { GlobalLock.FreeAll(); }

    /// Shows the user record's balance at once.
    static void UpdateAmount();
    static bool IsParticleUpdating() { return instance && instance->m_LocalLock; }

Q_SIGNALS:
    void coinArrived();

protected:
    void Update() override;

private:
    void FlyIn(int rise);

    bool m_LocalLock = false;
    bool m_HasShown = false;
    int m_PreviousAmount = 0;
    int m_Counter = 0;
    double m_LastHardUpdateTime = -1;
};
