/*
 * Ready-made prizes and two helpers that put things on a test server. The functions that build an
 * Item touch no server, so a test can change the result before it hands it to GivePrize, which
 * stores it for a user in a write transaction. PutGamepassOnSale goes through the sandbox's HTTP
 * route instead.
 */
#pragma once

#include "server/functions/Prizes.h"
#include "tests/server/support/TestClient.h"

inline constexpr auto kTradeLink = "https://steamcommunity.com/tradeoffer/new/?partner=12345679&token=Sandbox1";

inline Item DemoSkin(const QString& name = "Jackal R7 | Ember Storm", const QString& picture = "jackal-ember",
                     const QString& color = "#EB4B4B") {
    // The "{server}" in the picture's address stays literal text here; nothing in these builders
    // replaces it.
    return {.name = name,
            .tag = "Minimal Wear",
            .spriteURL = "{server}/sandbox/files/items/" + picture + ".png",
            .color = color,
            .payoutType = "steam",
            .moneybackAmount = 1'000'000,
            .price = 0.5f};
}

// The amount appears only in the name: 400 gives "400 Robux".
inline Item DemoRobux(int amount = 400) {
    return {.name = QString::number(amount) + " Robux", .color = "#52E240", .payoutType = "robux"};
}

inline Item DemoGiftcard(bool robux) {
    if (!robux) {
        return {.name = "Steam $10 Gift Card",
                .spriteURL = "{server}/sandbox/files/giftcards/playvault.png",
                .color = "#4B69FF",
                .payoutType = "giftcard"};
    }
    return {.name = "800 Robux Giftcard",
            .spriteURL = "{server}/sandbox/files/giftcards/robux.png",
            .color = "#FFC83D",
            .payoutType = "giftcard",
            .bonusName = "Pocket Dragon",
            .bonusSpriteURL = "{server}/sandbox/files/bonuses/pet.png"};
}

/// Answers the payout id.
inline QString GivePrize(server::TestServer& server, const std::string& uid, const Item& prize) {
    // The id leaves the transaction through this captured variable, so Write must have run the
    // callback before it returns.
    QString id;
    server.Write([&](server::Transaction& tx) { id = server::GivePrize(tx, ToQString(uid), prize); });
    return id;
}

/// Answers the pass's id.
inline QString PutGamepassOnSale(const server::TestClient& world, const char* seller, int price) {
    const json::object pass{{"username", seller}, {"name", "VIP Pass"}, {"price", price}};
    return Field<QString>(world.Post("/sandbox/roblox/gamepasses", pass).Ok().Object(), "id");
}
