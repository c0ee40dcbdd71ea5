/*
 * Tests the Robux shop with its amount stepper and the giftcards beside it, in the Roblox variant
 * of the app. Shop settings and card data are database records that may change while the tab is
 * open, and the tests write them before or after opening it. Buying goes through the info popup,
 * which Accept confirms and then waits out. A purchase blocks the next one of its kind for a day,
 * even when the first try failed on the way.
 */
#include "shell/navigation/PopupSwitch.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/overlays/InfoToast.h"
#include "store/shops/RobuxTab.h"
#include "tests/app/support/AppTest.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

class RobuxTabTest : public AppTest {
protected:
    RobuxTabTest() { options.variant = AppVariant::Roblox; }

    void ShowTab() {
        // The way leads over another tab so that the shop is shown anew, which is what triggers a
        // repeated load.
        TabSwitch::StaticOpen("HomeTab");
        Advance(1);
        TabSwitch::StaticOpen("RobuxTab");
        WaitUntil([] { return RobuxTab::Get().IsShown() && !RobuxTab::Get().loading(); });
        Advance(0.1);
    }
    void OpenShop(int coins = 0) {
        SignIn();
        if (coins > 0) GiveCoins(coins);
        ShowTab();
    }
    void Write(const std::string& path, const json::value& value) {
        World().OperatorWrite(path, value);
        Advance(0.1);
    }
    void Press(const char* control, double seconds = 0) {
        // Starts the held step and releases it after the given time. With 0 seconds no frame runs,
        // so exactly one step is made.
        Shop().ModifyTickets(control);
        Advance(seconds);
        Shop().ModifyTicketsAutoStop();
    }
    void Accept() {
        InfoPopup::Get().GoButton1();
        WaitUntil([] { return !InfoPopup::Get().IsActive() && !InfiniteLoading::IsVisible(); });
        Advance(1);
    }

    static RobuxShop& Shop() { return RobuxShop::Get(); }
    static const std::vector<GiftcardShopTile*>& Cards() { return RobuxTab::Get().giftcards()->Items(); }
};

}  // namespace

TEST_F(RobuxTabTest, TheStepperQuickensAndStaysInsideTheLiveBounds) {
    World().OperatorWrite("RobuxShopConfig", {{"isActive", true}, {"maxAmount", 52}});
    OpenShop();
    Press("Minus");
    EXPECT_EQ(Toast(), Translator::Translate(TTag::ROBUX_SHOP_MIN_AMOUNT_REACHED, 10));
    Press("Plus", 0.68);
    Advance(1);
    // A step is 5 here, so 0.68 seconds gave four: 10, 15, 20, 25, 30. The cost is 30 * 50 = 1500.
    EXPECT_EQ(Shop().amountText(), "30 <sprite=15>");
    EXPECT_EQ(Shop().costText(), "1500 <sprite=0>");
    Press("Plus", 2);
    EXPECT_EQ(Shop().amountText(), "52 <sprite=15>");
    EXPECT_EQ(Toast(), Translator::Translate(TTag::ROBUX_SHOP_MAX_AMOUNT_REACHED, 52));
    // Four ticks led to 30 and five more to 52: 35, 40, 45, 50 and a short last step. Steps
    // refused at a bound make no sound.
    EXPECT_EQ(audio.played.count("tick"), 9);

    // In 32 bits this would cost nothing.
    Write("RobuxShopConfig", {{"isActive", true}, {"robuxPrice", 65536}, {"minAmount", 65536}, {"maxAmount", 65536}});
    // 65536 * 65536 is exactly 2 to the power of 32. The new record alone has moved the amount,
    // without a press.
    EXPECT_EQ(Shop().costText(), "4294967296 <sprite=0>");
    Shop().Purchase();
    Advance(1);
    EXPECT_EQ(Toast(), Translator::Translate(TTag::NOT_ENOUGH_COINS));
}

TEST_F(RobuxTabTest, AHeldStepPastABoundIsToldOnceAndEveryNewRecordStartsAgain) {
    World().OperatorWrite("RobuxShopConfig", {{"isActive", true}, {"maxAmount", 10}});
    OpenShop();
    int toasts = 0;
    // The signal also comes when the toast hides. Adding the flag counts the appearances alone.
    QObject::connect(&InfoToast::Get(), &InfoToast::isVisibleChanged, [&] { toasts += InfoToast::Get().isVisible(); });
    Press("Plus", 2);  // some twenty steps, each past the bound
    Advance(1.5);
    EXPECT_FALSE(InfoToast::Get().IsActive());
    // Toasts that had been queued by the held button would show up in these eight seconds.
    Advance(8);
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(Shop().amountText(), "10 <sprite=15>");

    Write("RobuxShopConfig", {{"isActive", true}, {"maxAmount", 50}});
    Press("Plus");
    Press("Plus");
    EXPECT_EQ(Shop().amountText(), "20 <sprite=15>");
    Write("RobuxShopConfig", {{"isActive", true}, {"maxAmount", 50}, {"note", "the same values"}});
    // The bounds are unchanged, yet the arrival of a record puts the amount back to the minimum.
    EXPECT_EQ(Shop().amountText(), "10 <sprite=15>");
}

TEST_F(RobuxTabTest, RobuxAreBoughtOnceADayEvenAfterAFailedTry) {
    OpenShop(239);
    Press("Plus");
    Advance(0.1);
    // One press makes 20 Robux for 240 coins, so 239 are one too few.
    EXPECT_EQ(Shop().costOpacity(), 0.4f);
    GiveCoins(1);
    EXPECT_EQ(Shop().costOpacity(), 1);

    Shop().Purchase();
    // The server stops before the confirmation, so the call fails. Retry asks again, and the coins
    // are taken once: 240 - 240 = 0.
    Server().Stop();
    Accept();
    Server().Restart();
    ConnectionErrorPopup::Get().RetryButton();
    WaitUntil([] { return InfoPopup::Get().isVisible(); });
    Accept();
    WaitUntil([] { return PopupSwitch::GetOpenedName() == "OptionsPopup"; });
    EXPECT_EQ(SessionManager::GetData()->payouts.front().second.name, "20 Robux");
    EXPECT_EQ(ServerData().coins, 0);
    EXPECT_EQ(Shop().amountText(), "10 <sprite=15>");
    EXPECT_EQ(Events("robuxPurchaseCompleted").size(), 1u);

    Shop().Purchase();
    Advance(1);
    EXPECT_THAT(Toast().toStdString(), HasSubstr("23h 59m"));
}

TEST_F(RobuxTabTest, GiftcardsKeepTheConfiguredOrderAndFollowTheirData) {
    serverOptions.remoteConfig["RobuxShopFiltersConfig"] = {
        {"robuxPurchaseActive", true}, {"giftcardPurchaseActive", true}, {"giftcardRobuxAmounts", {800, 400}}};
    World().OperatorWrite("GiftcardsBonuses/pet/expireTs", Server().Now() + 600);
    device.vpn = true;
    OpenShop(4500);
    // The device reports a VPN, and the stepper is absent although its own flag is on. The
    // giftcards still sell.
    EXPECT_FALSE(Shop().IsActive());
    ASSERT_EQ(Cards().size(), 2u);
    // The tiles follow the order of the configured amounts, 800 before 400, not their size.
    GiftcardShopTile& large = *Cards()[0];
    EXPECT_EQ(large.amountText(), "800 <sprite=15>");
    EXPECT_TRUE(large.hasBonus());
    Skip(600s);
    EXPECT_FALSE(large.hasBonus());

    // A card whose data vanishes stays in its place but is locked, shows no price and ignores a
    // purchase.
    Write("GiftcardShop/Roblox/robux-800/data", nullptr);
    EXPECT_TRUE(large.locked());
    EXPECT_EQ(large.priceText(), "??? <sprite=0>");
    large.Purchase();
    EXPECT_FALSE(InfoPopup::Get().IsActive());

    Cards()[1]->Purchase();
    EXPECT_THAT(InfoPopup::Get().body().toStdString(), HasSubstr("<br><color=#52E240>400 Robux Giftcard</color><br>"));
    Accept();
    EXPECT_EQ(ServerData().coins, 0);
    Cards()[1]->Purchase();
    Advance(1);
    EXPECT_THAT(Toast().toStdString(), HasSubstr("23h 59m"));
}

TEST_F(RobuxTabTest, AFailedLoadIsRepeatedAtTheNextShowingAndAGoodOneIsNot) {
    SignIn();
    Server().Stop();
    ShowTab();
    EXPECT_TRUE(RobuxTab::Get().empty());
    Server().Restart();
    // The first showing loads what failed before. The second must keep the five cards and not add
    // them again.
    for (int showing = 0; showing < 2; ++showing) {
        ShowTab();
        EXPECT_FALSE(RobuxTab::Get().empty());
        EXPECT_EQ(Cards().size(), 5u);
    }
    // The amounts on either side of the border show that the medium picture begins at 100. The
    // flag chooses the glow.
    EXPECT_EQ(RobuxTab::GetRobuxSpritePath(99, false), "resources://Robux/SmallDefault");
    EXPECT_EQ(RobuxTab::GetRobuxSpritePath(100, true), "resources://Robux/MediumGlow");
    EXPECT_EQ(RobuxTab::GetRobuxSpritePath(5000, false), "resources://Robux/LargeDefault");
}
