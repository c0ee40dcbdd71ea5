#pragma once

#include "core/records/Json.h"
#include "core/records/Prizes.h"

/// A child of this node is a listing, under its item's hash.
inline constexpr char kMarketListingsNode[] = "Market/SearchMetadata";

/// An entry of the market's dictionary.
struct MarketHashInfo {
    QString marketTag;  // such as "StatTrak™ Wasp P9 | Amber Hive (Field-Tested)"
    QString spriteURL;
    QString color;
    QString type;
    int rarity = 0;
};
BOOST_DESCRIBE_STRUCT(MarketHashInfo, (), (marketTag, spriteURL, color, type, rarity))

/// By item hash.
using MarketDictionary = OrderedMap<MarketHashInfo>;

/// The terms of a sale. It is stored as two hexadecimal numbers: "0.3e8" is no trade lock and 1000 coins.
struct MarketListing {
    int lockTs = 0;
    int price = 0;

    /// Nothing for any other form, and for a number that an int cannot hold.
    static std::optional<MarketListing> Parse(const json::value& metadata);
    QString Text() const;
};

/// One listed item of the skin market.
struct MarketItem {
    MarketItem() = default;
    MarketItem(const MarketHashInfo& hashInfo, MarketListing metadata);

    /// The weapon, after "StatTrak™ " or "Souvenir " where it is one.
    QString FullWeapon() const;
    /// As the inventory holds it.
    Item AsPrize() const;

    QString marketTag;
    QString weapon;
    QString name;  // without prefixes and wear
    QString spriteURL;
    QString color;
    QString type;
    int rarity = 0;
    int condition = -1;  // a key of Utils::GetAllConditions
    int lockTs = 0;      // the end of its trade lock
    int price = 0;       // coins
    bool stattrak = false;
    bool souvenir = false;
};
