#pragma once

#include "core/backend/Functions.h"
#include "core/records/Prizes.h"
#include "shell/overlays/ErrorCooldown.h"

/// An item of the user's inventory, as it was when it was tapped.
struct WonItem {
    QString payoutID;
    Item item;
};

/// What a tap on a won item leads to. It lasts for the run, because the tiles do not outlast their calls: one call runs
/// at a time, and a failed one makes every tile wait.
class PayoutActions : public Component, public Singleton<PayoutActions> {
public:
    /// Checks what the app can check, and opens the item's way out.
    void Begin(const WonItem& won);

    static bool IsCallRunning() { return Get().m_IsCallRunning; }
    /// For the refusal "PAYOUT_LOCKED": marks the item as under review, and says so.
    static void OnPayoutLocked(const WonItem& won);

private:
    /// True after telling the user why not.
    bool Refuses(const Item& item) const;
    void ManageSkin(const WonItem& won);

    // PayoutCalls.cpp
    void Withdraw(const WonItem& won);
    void Sell(const WonItem& won, int sellPrice);
    void RequestCode(const WonItem& won);
    void AwaitCode(const QString& payoutID);
    void Call(const QString& function, const WonItem& won, json::object arguments,
              Callback<const json::object&> onSuccess);

    bool m_IsCallRunning = false;
    ErrorCooldown m_PayoutErrorTime;
};
