/*
 * Gives the store tests a small set of cases and the steps they share. The constructor fills both
 * configurations before a test signs in, so a test can still alter them in its first lines.
 * ShowCase then signs in, sets the balance and opens the screen; the waits follow an opening, and
 * ExpectAtRest closes it by comparing the app, the server and the coin display.
 */
#pragma once

#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/profile/OptionsPopup.h"
#include "shell/widgets/Coins.h"
#include "store/cases/Cases.h"
#include "tests/app/support/AppTest.h"

/// The case screen with a few plain cases, which have no 3D textures.
class CasesTest : public AppTest {
protected:
    // Some entries are there to be left out: "over" ended long ago, and "unseen" and "unpriced"
    // each appear in one list only. Tests rely on the prices, chances and positions, so a change
    // here shifts their expected numbers.
    CasesTest() {
        serverOptions.serverConfig["Cases"] = ParseJson(R"([
            {"caseID": "dear", "price": 800, "dailyLimit": 9, "items": [{"type": "coins", "dropChance": 100}]},
            {"caseID": "plain", "price": 50, "dailyLimit": 2, "items": [
                {"type": "coins", "amount": 10, "dropChance": 70}, {"type": "coins", "amount": 4, "dropChance": 30}]},
            {"caseID": "free", "price": 20, "dailyLimit": 9, "dailyForRewarded": true, "rewardedInterval": 600,
             "items": [{"type": "coins", "amount": 3, "dropChance": 100}]},
            {"caseID": "hat", "price": 30, "dailyLimit": 9,
             "items": [{"type": "item", "itemType": "hat", "rarity": 1, "dropChance": 100}]},
            {"caseID": "tickets", "price": 5, "dailyLimit": 9,
             "items": [{"type": "hourRaffle", "amount": 2, "dropChance": 100}]},
            {"caseID": "over"}, {"caseID": "unseen"}])")
                                                  .value();
        serverOptions.remoteConfig["CasesV2"] = ParseJson(R"([
            {"caseID": "over", "endTs": 1000}, {"caseID": "plain"}, {"caseID": "free"}, {"caseID": "unpriced"},
            {"caseID": "hat"}, {"caseID": "tickets"}, {"caseID": "dear"}])")
                                                    .value();
    }

    /// Signs in, and shows that case with that balance.
    Cases& ShowCase(const QString& id, int coins = 100) {
        SignIn();
        // The difference is given, not the sum, so the balance ends at exactly this many coins
        // whatever the account began with.
        GiveCoins(coins - ServerData().coins);
        TabSwitch::StaticOpen("SkinsTab");
        Advance(0.5);
        Cases::SwitchCase(id, false);
        Advance(0.5);
        return Cases::Get();
    }
    // The metadata is the key by which available items are looked up; the default fits the reward
    // of the "hat" case.
    void Stock(const std::string& id, const std::string& picture, const std::string& metadata = "hat_1_0_false") {
        World().OperatorWrite("Items/" + id, {{"name", id}, {"spriteURL", "{sk}" + picture}, {"metadata", metadata}});
    }
    /// Puts a fixed answer in place of a server function.
    void Answer(const QString& function, const char* answer) {
        // The whole map is replaced, so a second call drops the first answer. The lambda keeps the
        // bare pointer, so the text must outlive the server; string literals do.
        serverOptions.functions = {{function, [answer](server::Call&) { return ParseJson(answer)->as_object(); }}};
    }

    void WaitForResult() {
        WaitUntil([] { return Cases::Get().result()->IsActive(); });
    }
    ConnectionErrorPopup& WaitForConnectionError() {
        WaitUntil([] { return ConnectionErrorPopup::Get().isVisible(); }, 60);
        return ConnectionErrorPopup::Get();
    }
    /// Back at the choice of a case with nothing locked, and the same balance everywhere.
    void ExpectAtRest(int coins) {
        // Closing animations and late answers get two seconds before the locks are read.
        Advance(2);
        EXPECT_FALSE(TabSwitch::IsLocked || OptionsPopup::PopupLocked || Coins::GlobalLock);
        EXPECT_FALSE(UIBlocker::IsVisible() || InfiniteLoading::IsVisible());
        EXPECT_TRUE(Cases::Get().preparing() && Cases::Get().openButton()->IsIdle());
        EXPECT_EQ(SessionManager::GetData()->coins, coins);
        EXPECT_EQ(ServerData().coins, coins);
        // The coin display may lag behind the data, so it is waited for instead of checked at
        // once.
        WaitUntil([&] { return Coins::Get().amount() == coins; });
    }
};
