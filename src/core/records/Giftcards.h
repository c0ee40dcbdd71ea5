/*
 * Describes gift cards on sale and the bonuses that a card's bonusID refers to.
 */
#pragma once

#include "core/records/Json.h"

struct ShopGiftcard {
    struct Data {
        QString bonusID;  // a key of "GiftcardsBonuses"
        QString id;
        int price = 0;  // coins
    };

    QString currencyName;
    QString serviceName;
    QString hash;
    int currencyValue = 0;  // face value
    // Holds the price and the ids. Empty means that these are not given, which differs from a
    // price of 0.
    std::optional<Data> data;
};
BOOST_DESCRIBE_STRUCT(ShopGiftcard::Data, (), (bonusID, id, price))
BOOST_DESCRIBE_STRUCT(ShopGiftcard, (), (currencyName, serviceName, hash, currencyValue, data))

struct GiftcardBonus {
    QString bonusName;
    QString bonusSpriteURL;
    int expireTs = 0;
};
BOOST_DESCRIBE_STRUCT(GiftcardBonus, (), (bonusName, bonusSpriteURL, expireTs))
