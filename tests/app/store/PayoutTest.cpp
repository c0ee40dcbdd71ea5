/*
 * Follows won prizes from the first tile of the profile to a trade offer, a Robux payout or a
 * refusal. Win gives the prize on the server and opens the profile, TapTile starts the checks, and
 * the outcome is read from toasts, popups, reminders or the server's user data. RobuxPayoutTest
 * builds on the same fixture for prizes that are paid by buying a game pass. Failed calls start a
 * cooldown that the tiles share, so many tests skip 60 seconds before the next attempt. Options
 * and server settings must be set before the sign-in launches the app.
 */
#include "core/text/Translator.h"
#include "sandbox/notifications/SandboxNotifications.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/notifications/Notifications.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/profile/OptionsPopup.h"
#include "store/payouts/HomePayouts.h"
#include "store/payouts/PayoutOverlays.h"
#include "store/payouts/PayoutReminders.h"
#include "store/payouts/PayoutStates.h"
#include "tests/app/support/AppTest.h"
#include "tests/app/support/DemoPrizes.h"

namespace {

using namespace std::chrono_literals;
using Panel = RobuxPayoutPopup::Panel;

/// The text up to its first placeholder.
auto Says(TTag tag) {
    // Everything before the first "[" is compared, or the whole text if it has none. The filled-in
    // values after that point are not checked.
    const QString start = Translator::Translate(tag).section('[', 0, 0);
    return testing::ResultOf([](const QString& text) { return text.toStdString(); },
                             testing::StartsWith(start.toStdString()));
}

class PayoutTest : public AppTest {
protected:
    void SignInWithAddress() {
        SignInWithGoogle();
        // Editing comes after the sign-in, since it needs the current user's id.
        EditUser([](UserNode::Data& data) { data.tradeURL = kTradeLink; });
    }
    /// Gives the prize and opens the profile, whose first tile it is.
    QString Win(const Item& prize) {
        const QString id = GivePrize(Server(), Uid(), prize);
        PopupSwitch::StaticOpen("OptionsPopup");
        Advance(0.5);
        return id;
    }
    // The inventory must hold at least one tile, because front() of an empty list is undefined. A
    // first tile of another type makes the cast throw.
    static ItemFrame& Tile() { return dynamic_cast<ItemFrame&>(*OptionsPopup::Get().inventory()->Items().front()); }
    void TapTile() {
        Tile().Tap();
        Advance(0.5);
    }
    void Withdraw() {
        TapTile();
        // The manage popup works on the tile tapped just before, so the tap has to come first.
        PayoutManagePopup::Get().WithdrawButton();
        Advance(0.5);
    }
    void CloseMessage() {
        EXPECT_TRUE(InfoPopup::Get().isVisible());
        InfoPopup::StaticHide();
        Advance(0.5);
    }
    /// Seconds until it is due.
    std::optional<qint64> Reminder(const QString& id) {
        for (const auto& each : Find<SandboxNotifications>().GetTray().scheduled) {
            // Compared with the server's clock, which the app also runs on, so the result does not
            // depend on real time.
            if (each.id == Notifications::PlatformId(id)) return each.fireTime - Server().Now();
        }
        // An empty result means that nothing is scheduled under this id, which is how the tests
        // see a cancelled reminder.
        return std::nullopt;
    }
};

TEST_F(PayoutTest, ATapIsCheckedInOrder) {
    SignIn();
    Item skin = DemoSkin();
    // The prize starts out locked, for a guest without a trade address, so several obstacles stand
    // at once. The message after a tap shows which one is checked first, and removing it uncovers
    // the next.
    skin.locked = true;
    const QString id = Win(skin);
    TapTile();
    EXPECT_THAT(Toast(), Says(TTag::SIGN_IN_TO_USE_THIS_FEATURE));

    SignInWithGoogle();
    TapTile();
    EXPECT_THAT(InfoPopup::Get().title(), Says(TTag::PAYOUT_LOCK_POPUP_TITLE));
    CloseMessage();

    EditUser([&](UserNode::Data& data) { data.payouts[id].lockVerified = true; });
    TapTile();
    EXPECT_THAT(Toast(), Says(TTag::FILL_TRADE_URL));

    OptionsPopup::Get().SetTradeUrlInput(kTradeLink);
    TapTile();
    EXPECT_EQ(ServerData().tradeURL, kTradeLink);
    EXPECT_FALSE(PayoutManagePopup::Get().IsActive());
    CloseMessage();

    // Fourteen days on, the prize has expired, and this is reported although every earlier
    // obstacle is gone.
    Skip(std::chrono::days(14));
    EXPECT_EQ(Tile().statusText(), "EXPIRED");
    TapTile();
    EXPECT_THAT(Toast(), Says(TTag::ITEM_UNAVAILABLE));
}

TEST_F(PayoutTest, ASkinGoesFromTradeLockToATradeOfferWithItsReminders) {
    SignInWithAddress();
    Item skin = DemoSkin();
    // The lock ends 90 seconds after the win. Until then withdrawing is refused, while selling
    // stays possible.
    skin.tradeLockEnd = Server().Now() + 90;
    const QString id = Win(skin);
    EXPECT_THAT(Reminder("TradeLockReminder_" + id),
                testing::Optional(testing::AllOf(testing::Gt(80), testing::Lt(9040))));
    Withdraw();
    EXPECT_THAT(Toast(), Says(TTag::PAYOUT_TRADE_LOCK));

    TapTile();
    auto& manage = PayoutManagePopup::Get();
    EXPECT_TRUE(manage.canSell());
    // Win, Withdraw and the tap have used 2 seconds. With 86 skipped and 4 more the total is 92,
    // past the lock of 90, and the open popup enables its button without being opened again.
    Skip(86s);
    Advance(4);  // the toast goes
    EXPECT_EQ(manage.withdrawOpacity(), 1);
    Utils::SchedulePayoutExpirationNotifications();
    // The reminder comes three hours before the expiry: 1209600 - 10800 = 1198800 seconds. The win
    // is 92 seconds old by now, so a tolerance of 10 holds only if the fourteen days run from the
    // end of the lock.
    EXPECT_NEAR(Reminder("PayoutExpiration_" + id).value(), 14 * 86400 - 3 * 3600, 10);

    // No frame passes between the two presses and the tap, so the first call is still unanswered
    // when the others arrive.
    manage.WithdrawButton();
    manage.WithdrawButton();
    Tile().Tap();
    EXPECT_THAT(Toast(), Says(TTag::PAYOUT_MULTIPLE_CALLS));
    WaitUntil([] { return InfoPopup::Get().isVisible(); });
    InfoPopup::Get().GoButton1();
    Advance(0.5);
    EXPECT_THAT(device.openedUrls.value(0).toStdString(), testing::ContainsRegex("/tradeoffer/[0-9]+$"));
    // The optionals are tested for presence, not for their value. Both reminders must be gone once
    // the offer exists.
    EXPECT_FALSE(Reminder("PayoutExpiration_" + id) || Reminder("TradeLockReminder_" + id));
    EXPECT_EQ(Utils::GetUserSuccessfullPayouts(), 0);

    // A trade offer counts as a success after a delay, not at once. At two hours another try is
    // still held back; at six the popup opens again, but without the choice to sell. A week later
    // the success no longer counts.
    Skip(2h);
    EXPECT_EQ(Utils::GetUserSuccessfullPayouts(), 1);
    TapTile();
    EXPECT_THAT(Toast(), Says(TTag::PAYOUT_RETRY_TIMEOUT));
    Skip(4h);
    TapTile();
    EXPECT_TRUE(manage.isVisible() && !manage.canSell());
    Skip(std::chrono::days(7));
    EXPECT_EQ(Utils::GetUserSuccessfullPayouts(), 0);
}

TEST_F(PayoutTest, AFailedCallMakesEveryTileWait) {
    SignInWithAddress();
    Win(DemoSkin());
    // Makes the server's fulfilment refuse with this code, which decides what the app shows.
    World().Post("/sandbox/fulfilment", {{"refuseWith", "USER_NOT_AVAILABLE_TO_TRADE"}});
    Withdraw();
    EXPECT_EQ(PopupSwitch::GetOpenedName(), "TradeProblemPopup");

    // A different prize is tapped, so the toast proves that the cooldown belongs to the user's
    // calls and not to one tile.
    Win(DemoGiftcard(false));
    TapTile();
    EXPECT_THAT(Toast(), Says(TTag::FUNCTION_ERROR_COOLDOWN));

    Skip(60s);
    World().Post("/sandbox/fulfilment", {{"refuseWith", "PAYOUT_LOCKED"}});
    // For this giftcard the tap itself makes the call, without the manage popup in between.
    TapTile();
    CloseMessage();
    EXPECT_EQ(Tile().payoutState(), int(PayoutState::VERIFICATION));

    Skip(60s);
    Win(DemoSkin());
    World().Post("/sandbox/fulfilment", {{"refuseWith", "ITEM_MONEYBACK_TOAST"}});
    Withdraw();
    // This refusal takes the user away from the profile. The loading overlay must not stay behind.
    EXPECT_NE(PopupSwitch::GetOpenedName(), "OptionsPopup");
    EXPECT_FALSE(InfiniteLoading::IsVisible());
}

TEST_F(PayoutTest, AnOfferIdStaysInsideItsAddress) {
    // The id holds the characters that would start a query, a fragment or a new path segment. They
    // must arrive escaped: "?" as %3F, "=" as %3D, "#" as %23 and "/" as %2F.
    serverOptions.functions = {{"itemPayout", [](server::Call&) { return json::object{{"offerid", "7?x=1#y/.."}}; }}};
    SignInWithAddress();
    Win(DemoSkin());
    Withdraw();
    WaitUntil([] { return InfoPopup::Get().isVisible(); });
    InfoPopup::Get().GoButton1();
    Advance(0.5);
    EXPECT_THAT(device.openedUrls.value(0).toStdString(), testing::EndsWith("/tradeoffer/7%3Fx%3D1%23y%2F.."));
}

TEST_F(PayoutTest, AMarketItemIsNamedForItsPurchase) {
    Launch();
    auto& confirm = SellPurchaseConfirmPopup::Get();
    int bought = 0;
    const Action buy{&confirm, [&] { ++bought; }};
    SellPurchaseConfirmPopup::Show(MarketItem({.marketTag = "StatTrak™ Wasp | Dune (Factory New)"}, {}), 5, buy, true);
    // The condition in the last brackets is cut from the name and shortened, here to FN. "Others"
    // gives an empty condition.
    EXPECT_EQ(confirm.itemName() + '/' + confirm.itemCondition(), "StatTrak™ Wasp | Dune/FN");
    confirm.ConfirmButton();
    // A second press before the popup has closed must not buy again. Hiding the later popup does
    // not buy either, so the count stays at 1.
    confirm.ConfirmButton();
    Advance(0.5);

    SellPurchaseConfirmPopup::Show(MarketItem({.marketTag = "Wasp | Dune (Others)"}, {}), 5, buy, true);
    EXPECT_EQ(confirm.itemCondition(), "");
    SellPurchaseConfirmPopup::Hide();
    Advance(0.5);
    EXPECT_EQ(bought, 1);
}

TEST_F(PayoutTest, TheFeedGivesUpWaitingAndThenFollowsTheNode) {
    // Without the demo nodes the feed has nothing to show, and it must say so within 3.5 seconds.
    serverOptions.demoNodes = false;
    SignIn();
    auto& feed = Find<HomePayouts>();
    WaitUntil([&] { return feed.noPayouts(); }, 3.5);

    World().OperatorWrite("LatestPayouts", ToJson(OrderedMap<Payout>{{"a", {"Old", DemoSkin(), Server().Now()}},
                                                                     {"b", {"No item"}},
                                                                     {"c", {"New", DemoSkin(), Server().Now()}}}));
    // Three records are written, but "b" has no item and gets no tile. The last key comes first,
    // so "New" leads.
    WaitUntil([&] { return feed.tiles()->count() == 2; });
    const ItemFrame& first = *feed.tiles()->Items().front();
    EXPECT_EQ(first.statusText(), "New");
    Skip(90s);
    // Skipping 90 seconds may read as 90 to 99 here, which leaves room for the frames run while
    // waiting.
    EXPECT_TRUE(first.timerText().startsWith("01m 3"));
}

class RobuxPayoutTest : public PayoutTest {
protected:
    static RobuxPayoutPopup& Popup() { return RobuxPayoutPopup::Get(); }

    void OpenPopup(const Item& prize = DemoRobux()) {
        // The variant has to be chosen before the sign-in, because the app is built from the
        // options at launch.
        options.variant = AppVariant::Roblox;
        SignInWithGoogle();
        OptionsPopup::Get().SetRobloxNicknameInput("builder");
        OptionsPopup::OnRobloxNicknameEndEditStatic();
        Win(prize);
        TapTile();
    }
    void Search() {
        Popup().SearchButton();
        Advance(0.5);
    }
    void Paste(const QString& text) {
        Popup().GamepassOnValueChanged(text);
        Popup().PayoutButton();
        Advance(0.5);
    }
};

TEST_F(RobuxPayoutTest, FindsTheIdInWhatIsPasted) {
    SignIn();
    // A run of 8 digits is taken, runs of 7 and 11 are not. Digits directly after a letter do not
    // count, as in x99999999, and neither does an id of zeros.
    const std::pair<const char*, const char*> cases[] = {
        {"https://roblox.example/x99999999/game-pass/12345678/My-Pass", "12345678"},
        {"pass 12345678!", "12345678"},
        {"1234567", ""},
        {"12345678901", ""},
        {"00000000", ""},
        {"1.0e1000", ""},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(Utils::GetGamepassIdFromString(text), id) << text;
}

TEST_F(RobuxPayoutTest, APassIsCheckedBeforeItIsBought) {
    OpenPopup();
    Search();
    EXPECT_EQ(Popup().panel(), Panel::Fallback);
    EXPECT_THAT(Popup().fallbackError(), Says(TTag::ROBUX_PAYOUT_ERROR_NOT_FOUND));
    // The first search failed a moment ago, so this one meets the cooldown.
    Search();
    EXPECT_THAT(Toast(), Says(TTag::FUNCTION_ERROR_COOLDOWN));

    Paste("12345678");
    EXPECT_THAT(Toast(), Says(TTag::ROBUX_PAYOUT_WRONG_GAMEPASS_ID_OR_URL));
    EXPECT_EQ(Popup().input(), "");
    // The price is right here and only the creator is wrong. The next pass has the right creator
    // and is 1 short, so each check is seen alone.
    Paste(PutGamepassOnSale(World(), "stranger", 571));
    EXPECT_THAT(Toast(), Says(TTag::ROBUX_PAYOUT_WRONG_GAMEPASS_CREATOR));
    Skip(60s);
    Paste(PutGamepassOnSale(World(), "builder", 570));
    EXPECT_THAT(Toast().toStdString(), testing::ContainsRegex("570.*571"));
    Skip(60s);

    const QString pass = PutGamepassOnSale(World(), "builder", 571);
    Server().Stop();
    Paste(pass);
    WaitUntil([] { return ConnectionErrorPopup::Get().isVisible(); });
    // The text survives a lost connection, so that Retry can send the same pass. After the unknown
    // id above it was cleared.
    EXPECT_EQ(Popup().input(), pass);
    Server().Restart();
    ConnectionErrorPopup::Get().RetryButton();
    WaitUntil([] { return Popup().panel() == Panel::Result; });
    EXPECT_EQ(Utils::GetUserSuccessfullPayouts(), 1);

    Popup().Hide();
    Win(DemoRobux());
    TapTile();
    // A pass that has paid for one prize is refused for the next.
    Paste(pass);
    EXPECT_THAT(Toast(), Says(TTag::ROBUX_CREATE_NEW_GAMEPASS));
}

TEST_F(RobuxPayoutTest, RefusesWhatIsNoPassOnSale) {
    // The answers below name no creator, so that check is switched off to reach the others.
    serverOptions.remoteConfig["RobuxPayoutCheckCreator"] = false;
    SignIn();
    // The second value is the expected end of the fault's text key, and an empty one means no
    // fault. A missing product type counts as not on sale, while a wrong one has its own key.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ProductType": "Game Pass", "ProductId": 1, "PriceInRobux": 5, "IsForSale": true})", ""},
        {R"({"ProductType": "Game Pass", "ProductId": 1, "PriceInRobux": null, "IsForSale": true})", "NOT_ON_SALE"},
        {R"({"ProductType": "Game Pass", "ProductId": 1, "PriceInRobux": 5, "IsForSale": false})", "NOT_ON_SALE"},
        {R"({"ProductId": 1, "PriceInRobux": 5, "IsForSale": true})", "NOT_ON_SALE"},
        {R"({"ProductType": "Shirt", "ProductId": 1, "PriceInRobux": 5, "IsForSale": true})", "PRODUCT_TYPE"},
    };
    for (const auto& [answer, key] : cases) {
        const auto fault = Utils::CheckGamepass(TryFromJsonText<RobloxGamepassInfo>(answer).value(), 5);
        EXPECT_TRUE(*key ? fault && fault->textKey.endsWith(key) : !fault) << answer;
    }
}

TEST_F(RobuxPayoutTest, AnInstantPayoutThatStopsLeavesAWayOut) {
    serverOptions.remoteConfig["RobuxGamepassSearchInstantPayoutMode"] = "ON";
    OpenPopup();
    const QString pass = PutGamepassOnSale(World(), "builder", 571);
    // The pass belongs to "builder", so it no longer fits the user's name. The instant payout
    // stops, and the user is left with the pass filled in and a way out.
    SessionManager::GetUserManaged()->displayName = "Somebody else";
    Search();
    EXPECT_EQ(Popup().panel(), Panel::Fallback);
    EXPECT_TRUE(Popup().exitShown());
    EXPECT_EQ(Popup().input(), pass);

    SessionManager::GetUserManaged()->displayName = "Builder";
    // The stopped attempt started the cooldown, which has to pass before the search can run again.
    Skip(60s);
    Search();
    WaitUntil([] { return Popup().panel() == Panel::Result; });
    EXPECT_TRUE(Events("robuxPayoutGamepassPanel").empty());
    EXPECT_EQ(Events("robuxPayoutLoadingPanel").size(), 1);
    EXPECT_FALSE(UIBlocker::IsVisible());
}

TEST_F(RobuxPayoutTest, APrizeWithoutAnAmountIsUnavailable) {
    // The name holds no number, so no amount can be read from the prize, and the popup must not
    // open.
    OpenPopup({.name = "Lots of Robux", .payoutType = "robux"});
    EXPECT_THAT(Toast(), Says(TTag::ITEM_UNAVAILABLE));
    EXPECT_FALSE(Popup().IsActive());
}

}  // namespace
