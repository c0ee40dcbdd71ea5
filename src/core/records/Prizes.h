#pragma once

#include "core/records/Json.h"

/// Anything that can be won, bought or raffled: a skin, a gift card or an amount of Robux.
struct Item {
    bool payoutCancelled = false;
    bool payoutAccepted = false;
    bool gamepassPurchased = false;
    bool locked = false;
    bool lockVerified = false;
    QString name;
    QString tag;  // wear
    QString spriteURL;
    QString color;
    QString id;
    QString granted;  // the id of the user who owns it
    QString raffled;  // set when it is a raffle's prize
    QString metadata;
    QString itemType;
    QString payoutType;  // empty, "steam", "giftcard" or "robux"
    QString code;        // of a gift card
    QString bonusName;
    QString bonusSpriteURL;
    QString gamepassProductId;
    QString gamepassAssetId;
    int rarity = 0;
    int payoutTimestamp = 0;
    int acquireTimestamp = 0;
    int tradeLockEnd = 0;
    int userTradeLockTs = 0;
    int gamepassPrice = 0;
    int moneybackAmount = 0;
    float price = 0;  // US dollars
};
BOOST_DESCRIBE_STRUCT(Item, (),
                      (payoutCancelled, payoutAccepted, gamepassPurchased, locked, lockVerified, name, tag, spriteURL,
                       color, id, granted, raffled, metadata, itemType, payoutType, code, bonusName, bonusSpriteURL,
                       gamepassProductId, gamepassAssetId, rarity, payoutTimestamp, acquireTimestamp, tradeLockEnd,
                       userTradeLockTs, gamepassPrice, moneybackAmount, price))

/// An entry of the feed of latest payouts.
struct Payout {
    QString userName;
    std::optional<Item> item;
    int withdrawTimestamp = 0;
};
BOOST_DESCRIBE_STRUCT(Payout, (), (userName, item, withdrawTimestamp))

struct Raffle {
    struct PreviewInfo {
        int participants = 0;
        QString name;
        QString photoURL;
    };

    struct Winner {
        QString id;
        QString name;
        QString photoURL;
    };

    QString id;
    QString type;
    int startTime = 0;
    int endTime = 0;
    int ticketCost = 0;
    Item item;
    QString modelID;
    QString textureID;
    float keyLightIntensity = 0;
    float fillLightIntensity = 0;
    PreviewInfo previewInfo;
    std::optional<Winner> winner;
};
BOOST_DESCRIBE_STRUCT(Raffle::PreviewInfo, (), (participants, name, photoURL))
BOOST_DESCRIBE_STRUCT(Raffle::Winner, (), (id, name, photoURL))
BOOST_DESCRIBE_STRUCT(Raffle, (),
                      (id, type, startTime, endTime, ticketCost, item, modelID, textureID, keyLightIntensity,
                       fillLightIntensity, previewInfo, winner))
