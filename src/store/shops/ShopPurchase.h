#pragma once

#include "core/analytics/Analytics.h"
#include "core/records/Shops.h"

/// The seconds until the user may buy the same thing again; 0 when they may now.
qint64 SecondsUntilNextPurchase(const PurchasePause& pause);
/// Tells the user how long the pause lasts, if it does.
bool RefuseDuring(const PurchasePause& pause);
bool CanAfford(qint64 price);

/// A purchase in the Robux tab, from the tap to the new item in the profile. It takes no coins itself.
struct ShopPurchase {
    PurchasePause pause;
    qint64 price = 0;
    QString product;  // markup
    int robux = 0;    // chooses the picture

    QString function;
    json::object arguments;
    // The analytics events. They and the function also get the price.
    QString initiatedEvent;
    QString completedEvent;
    std::vector<Analytics::Parameter> parameters;

    /// Starts anew after no answer came.
    Action retry;
    Action onBought;

    /// Checks the pause and the coins, and asks the user.
    void Begin() const;
};
