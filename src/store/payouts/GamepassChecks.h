#pragma once

#include "core/web/ScalarText.h"

/// What Roblox's product-info service says of a game pass, under its own keys.
struct RobloxGamepassInfo {
    struct GamepassCreator {
        ScalarText Id;
        ScalarText Name;
    };

    GamepassCreator Creator;
    ScalarText ProductType;
    ScalarText ProductId;
    ScalarText IsForSale;
    ScalarText PriceInRobux;
};
BOOST_DESCRIBE_STRUCT(RobloxGamepassInfo::GamepassCreator, (), (Id, Name))
BOOST_DESCRIBE_STRUCT(RobloxGamepassInfo, (), (Creator, ProductType, ProductId, IsForSale, PriceInRobux))

/// Why a pass will not do.
struct GamepassFault {
    QString textKey;
    QStringList values;  // for the text's placeholders
    bool clearsInput = false;
};

namespace Utils {

int CalculateGamepassPrice(int amount);
/// The id in a pasted address or text; empty when there is none.
QString GetGamepassIdFromString(const QString& text);

std::optional<GamepassFault> CheckGamepassId(const QString& id);
std::optional<GamepassFault> CheckGamepass(const RobloxGamepassInfo& info, int expectedPrice);

}  // namespace Utils
