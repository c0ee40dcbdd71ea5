#pragma once

// What the shops sell and to whom. The app and the server judge by these same records.

#include "core/records/UserNode.h"

/// The node of that name.
struct RobuxShopConfig {
    bool isActive = false;
    int robuxPrice = 50;  // coins for one Robux
    int minAmount = 10;
    int maxAmount = 500;
    int step = 5;

    qint64 CostOf(int amount) const { return qint64(amount) * robuxPrice; }
};
BOOST_DESCRIBE_STRUCT(RobuxShopConfig, (), (isActive, robuxPrice, minAmount, maxAmount, step))

/// The remote config of that name.
struct RobuxShopFiltersConfig {
    bool robuxPurchaseActive = false;
    bool robuxPurchaseVpnAllowed = false;
    bool giftcardPurchaseActive = false;
    QList<int> giftcardRobuxAmounts;  // the face values on sale, in display order

    bool SellsGiftcard(int value) const { return giftcardPurchaseActive && giftcardRobuxAmounts.contains(value); }
};
BOOST_DESCRIBE_STRUCT(RobuxShopFiltersConfig, (),
                      (robuxPurchaseActive, robuxPurchaseVpnAllowed, giftcardPurchaseActive, giftcardRobuxAmounts))

/// The pause before the same thing may be bought again.
struct PurchasePause {
    static constexpr int kDefaultSeconds = 86400;

    static PurchasePause OfRobux() { return {"RobuxMultiplePurchaseTime", "robux"}; }
    static PurchasePause OfGiftcard(const QString& id) { return {"GiftcardMultiplePurchaseTime", id}; }
    static PurchasePause OfMarketItem(const QString& hash) { return {"MarketMultiplePurchaseTime", hash}; }

    /// Of a pause that is `seconds` long; 0 once it is over.
    qint64 SecondsLeft(const UserNode::Data& user, int seconds, int now) const {
        const int* last = user.purchases.find(purchaseKey);
        return last ? std::max<qint64>(0, qint64(*last) + seconds - now) : 0;
    }

    const char* configKey;  // its length, in the server config
    QString purchaseKey;    // its start, in the user's `purchases`
};
