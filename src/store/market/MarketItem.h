#pragma once

#include <QString>

/// One listed item of the skin market.
struct MarketItem {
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
