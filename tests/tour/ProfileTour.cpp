/*
 * Follows a user from guest to linked account, through the inventory's prize states and a payout,
 * and then through settings and the removal of the account. Prizes are placed directly on the
 * server and their dates and locks edited there, so that states which take days are ready at once.
 * The two variants part where they deliver: one asks for a nickname and a gamepass, the other for
 * a trade link and an accepted offer. Inventory indices depend on the order in which the prizes
 * are given.
 */
#include "core/util/Scenes.h"
#include "platform/device/InAppBrowser.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/InfoToast.h"
#include "shell/profile/OptionsPopup.h"
#include "store/payouts/GiftcardPayoutPopup.h"
#include "store/payouts/HomePayouts.h"
#include "store/payouts/RobuxPayoutPopup.h"
#include "tests/app/support/DemoPrizes.h"
#include "tests/tour/support/Tour.h"

using namespace std::chrono_literals;

TEST_P(Tour, ProfileAndPayouts) {
    serverOptions.remoteConfig["DiscordActive"] = true;
    SignIn();
    GiveCoins(250);
    Tap("ProfileButton");
    Shot("profile-guest");

    // A toast of one line and one of three keep off the sheet's title and close button.
    for (const TTag text : {TTag::COPIED_TO_CLIPBOARD, TTag::ACCOUNT_ALREADY_IN_USE}) {
        // The texts are chosen for their length: the taller toast is the likelier one to cover the
        // header. Hiding it at the end of the pass keeps it from overlapping the next.
        InfoToast::Inform(text);
        Shot("profile-guest-toast");
        const QRectF toast = SceneRect("ToastCard");
        for (const char* control : {"OptionsPopup/SheetHeader", "OptionsPopup/ExitButton"}) {
            EXPECT_FALSE(toast.intersects(SceneRect(control)))
                << control << ", " << Translator::Translate(text).toStdString();
        }
        InfoToast::Hide();
    }
    Advance(1);
    Tap("LinkGoogleButton");
    Type("NameField", "Sam Lee");
    Tap("SandboxSignIn/ContinueButton");
    WaitUntil([] { return !SessionManager::IsGuest(); });
    // Linking must keep the coins that the guest had.
    EXPECT_EQ(ServerData().coins, 250);

    // The type needs its leading colons, because inside the test the plain name means the method
    // that finds an item on screen.
    const auto give = [&](const ::Item& prize) { return GivePrize(Server(), Uid(), prize); };
    // The Robux variant uses just the amount, the other just the name, picture and colour.
    const auto prize = [&](int amount, const char* name, const char* picture, const char* color) {
        return IsRobux() ? DemoRobux(amount) : DemoSkin(name, picture, color);
    };
    // The newest prize comes first in the inventory, so giving them in this order puts the Jackal
    // at #0, the Heron at #1, the gift card at #2 and the expired prize at #5. A prize added or
    // moved here shifts the indices used below.
    const QString expired = give(prize(25, "Wasp P9 | Moss Camo", "wasp-moss", "#5E98D9"));
    const QString locked = give(prize(2000, "Tusk Knife | Royal Gilt", "tusk-royal", "#E4AE39"));
    const QString held = give(prize(50, "Gnat-10 | Neon Circuit", "gnat-circuit", "#8847FF"));
    give(DemoGiftcard(IsRobux()));
    give(prize(100, "Heron LR | Deep Nebula", "heron-nebula", "#D32CE6"));
    const QString newest = give(prize(400, "Jackal R7 | Ember Storm", "jackal-ember", "#EB4B4B"));
    EditUser([&](UserNode::Data& data) {
        // Moves the prize 40 days into the past. The edits go by the ids kept above, not by
        // position.
        data.payouts[expired].acquireTimestamp -= 40 * 86400;
        data.payouts[locked].locked = true;
        data.payouts[held].tradeLockEnd = Server().Now() + 3 * 86400;
    });

    if (IsRobux()) {
        Type("RobloxNicknameField", "block builder");
        Shot("profile-typing", 4);
        Tap("SaveButton");
        // The name that was typed comes back in its stored form, with a capital and an underscore
        // for the space.
        WaitUntil([] { return OptionsPopup::Get().nameText() == "Block_builder"; });
    } else {
        Tap("TradeUrlHintButton");
        Shot("profile-link-help", 4);
        Tap("InfoPopup/CloseButton");
        Type("TradeUrlField", kTradeLink);
        PressKey(Qt::Key_Return);
        Shot("profile-steam");
        Tap("InfoPopup/Button1");
        EXPECT_EQ(ServerData().tradeURL, kTradeLink);

        // After a refused link, leaving the stored one as it is tells how long the pause lasts.
        Type("TradeUrlField", "https://a.example/?partner=12345679&token=not!plausible");
        PressKey(Qt::Key_Return);
        Advance(1);
        // The refused text must not stay in the field; it falls back to the link stored before.
        EXPECT_EQ(OptionsPopup::Get().tradeUrlInput(), kTradeLink);
        Tap("TradeUrlField");
        PressKey(Qt::Key_Return);
        Advance(0.5);
        // About a second and a half has passed on the app's clock, so the toast must still name a
        // number from 50 to 59. Longer waits above would break this match.
        EXPECT_THAT(Toast().toStdString(), testing::ContainsRegex("5[0-9]"));
        Shot("profile-cooldown");
    }
    Shot("profile-inventory");
    ScrollTo("Inventory/TileButton#5");
    Shot("profile-states");

    Tap("Inventory/TileButton#2");
    Tap("CopyButton");
    Shot("payout-giftcard", 4);
    // The clipboard is compared with the popup's code, and its length is checked so that two empty
    // strings could not pass.
    EXPECT_EQ(device.clipboard, GiftcardPayoutPopup::Get().code());
    EXPECT_EQ(device.clipboard.size(), 14);
    Tap("GiftcardPayoutPopup/CloseButton");

    Tap("Inventory/TileButton#0");
    if (IsRobux()) {
        Shot("payout-robux-prepare");
        Tap("SearchButton");
        Type("GamepassField", "roblox.com/game-pass/123456789");
        Shot("payout-robux-fallback");
        Tap("FallbackErrorButton");
        InAppBrowser::Get().Open(device.openedUrls.last());
        WaitForPage("document.getElementById('create').click(), true");
        WaitForPage("document.getElementById('result').textContent.includes('on sale')");
        Shot("payout-robux-sandbox");
        InAppBrowser::Get().Close();
        // Lets a minute pass between putting the gamepass on sale and searching again.
        Skip(60s);
        Tap("TryAgainButton");
        Shot("payout-robux-found");
        Tap("YesButton");
        Item("DoneButton");
        Shot("payout-robux-result");
        Tap("DoneButton");
    } else {
        Shot("payout-manage");
        Tap("WithdrawButton");
        Shot("payout-offer-sent");
        Tap("InfoPopup/Button1");
        // The address is opened some time after the tap, and last() on an empty list would be
        // invalid.
        WaitUntil([&] { return !device.openedUrls.isEmpty(); });
        InAppBrowser::Get().Open(device.openedUrls.last());
        WaitForPage("document.getElementById('item').textContent.includes('Jackal')");
        Shot("payout-offer-sandbox");
        WaitForPage("document.getElementById('accept').click(), true");
        WaitForPage("document.getElementById('state').textContent.includes('accepted')");
        InAppBrowser::Get().Close();
    }
    // Holds for both branches: each must have paid out the prize at #0, the one whose id was kept
    // as the newest.
    EXPECT_TRUE(ServerData().payouts.value(newest).payoutAccepted);
    Shot("profile-paid");

    if (IsRobux()) {
        Tap("OptionsPopup/ExitButton");
    } else {
        Tap("Inventory/TileButton#1");
        Tap("SellButton");
        Shot("payout-sell");
        Tap("ConfirmButton");
        Item("CoinsWonPopup");
        Shot("payout-sold", 2);
        Tap("CoinsWonPopup/CollectButton");
        // The sale has to raise the balance above the 250 given at the start, and the popup must
        // be gone before scrolling.
        WaitUntil([] { return SessionManager::GetData()->coins > 250 && !PopupSwitch::IsAnyOpened(); });
        // Six prizes were given and one was sold. The one paid out stays on record, which leaves
        // five.
        EXPECT_EQ(ServerData().payouts.size(), 5);
    }
    ScrollTo("HomePayouts");
    Shot("payouts-feed");
    // The payout just made must lead the public feed under the name shown in the profile.
    EXPECT_EQ(Find<HomePayouts>().tiles()->Items().front()->statusText(), OptionsPopup::Get().nameText());

    // A view lays a removal out only as it draws. Were the row deleted first, however long the clock had run, its
    // delegate would read null.
    ComponentList<ItemFrame>& tiles = *Find<HomePayouts>().tiles();
    tiles.Remove(*tiles.Items().front());
    // Runs two seconds of frames, 120 at 1/60 each, without a screenshot between them.
    for (int frame = 0; frame < 120; ++frame) FrameLoop::Get().Step(1.0 / 60);
    // Deletions put off with deleteLater wait for the event loop, so they are carried out here,
    // before the next drawing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Shot("payouts-feed-less", 0);
    ScrollTo("MorePayoutsButton");
    Shot("payouts-feed-end");
    Tap("MorePayoutsButton");
    WaitForPage("document.title === 'Payouts'");
}

TEST_P(Tour, SettingsAndAccountRemoval) {
    // Does not wait for an outcome, since the two uses end differently: the first closes the
    // popup, the second leaves it open with a toast.
    const auto redeem = [this] {
        Tap("CoinsButton");
        Tap("PromoCodesTile");
        Type("PromoCodePopup/CodeInput", "testcode");
        Tap("RedeemButton");
    };
    SignInWithGoogle();
    redeem();
    WaitUntil([] { return !PopupSwitch::IsAnyOpened(); });
    EXPECT_EQ(ServerData().coins, 100);
    if (!IsRobux()) {
        EditUser([](UserNode::Data& data) { data.tradeURL = kTradeLink; });
        GivePrize(Server(), Uid(), DemoSkin());
        // Makes the delivery refuse the trade, so it must be set before Withdraw is tapped.
        World().Post("/sandbox/fulfilment", {{"refuseWith", "USER_NOT_AVAILABLE_TO_TRADE"}});
        Tap("ProfileButton");
        Tap("Inventory/TileButton");
        Tap("WithdrawButton");
        Shot("payout-trade-problem");
        Tap("TradeProblemPopup/ExitButton");
        Advance(1);
    }

    Tap("ProfileButton");
    Tap("SettingsButton");
    Tap("SoundButton");
    EXPECT_EQ(audio.volume, 0);
    Shot("settings");
    Tap("Russian");
    // The popup is still open, so its texts must change in place. The tap on the device's language
    // afterwards restores it for the steps that follow.
    EXPECT_EQ(Item("SettingsPopup/ProfileButton").property("text").toString(), "Профиль");
    Shot("settings-russian");
    Tap(device.language);

    // Kept now because Uid() is empty after the removal and belongs to another account after the
    // next sign-in.
    const auto removed = Uid();
    Tap("RemoveAccountButton");
    Shot("remove-account");
    Tap("RemoveButton");
    Shot("remove-account-confirm");
    Tap("InfoPopup/Button2");
    Item("GuestButton");
    EXPECT_EQ(Uid(), "");
    Shot("remove-account-signed-out");

    // The same person comes back with the same account of the provider: a new account, to which the code that the
    // removed one claimed is no new code.
    Tap("GoogleButton");
    Type("NameField", "Alex Carter");
    Shot("remove-account-sign-in-again");
    Tap("SandboxSignIn/ContinueButton");
    WaitForMainScene();
    EXPECT_NE(Uid(), removed);
    Shot("remove-account-new-home");
    redeem();
    WaitUntil([] { return Toast() == Translator::Translate(TTag::PROMO_CODES_ALREADY_CLAIMED); });
    Shot("remove-account-signed-in-again");
    // A new account starts at 0, and the refused code must leave it there.
    EXPECT_EQ(ServerData().coins, 0);
    Tap("PromoCodePopup/ExitButton");
    WaitUntil([] { return !PopupSwitch::IsAnyOpened(); });
    Tap("ProfileButton");
    Shot("remove-account-new-profile");
}
