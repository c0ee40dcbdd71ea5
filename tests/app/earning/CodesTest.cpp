/*
 * Drives the promo code and Discord link popups against the test server, which really answers,
 * pays coins and can be stopped. SignIn leaves the user a guest and SignInWithGoogle does not, so
 * that choice decides whether a popup does its work or refuses. Waits poll for a visible result,
 * because answers arrive some frames after the call.
 */
#include "earning/codes/PromoCodePopup.h"
#include "earning/discord/DiscordLinkPopup.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "tests/app/earning/EarningTest.h"

using CodesTest = EarningTest;

TEST_F(CodesTest, AGuestIsToldToSignIn) {
    SignIn();
    PromoCodePopup::Setup("TESTCODE");
    Advance(1);
    EXPECT_EQ(Toast(), Translator::Translate(TTag::SIGN_IN_TO_USE_THIS_FEATURE));
    EXPECT_EQ(PromoCodePopup::Get().code(), "TESTCODE");
    DiscordLinkPopup::Show("", true);
    EXPECT_FALSE(DiscordLinkPopup::Get().IsActive());
}

TEST_F(CodesTest, ARejectedPromoCodeStartsACooldownButNoAnswerDoesNot) {
    SignInWithGoogle();
    PromoCodePopup& popup = PromoCodePopup::Get();
    PromoCodePopup::Setup("NOPE");
    // Setup submits the code by itself. Its rejection empties the field, so this wait tells that
    // the cooldown has begun.
    WaitUntil([&] { return popup.code().isEmpty(); });
    popup.RedeemButton();
    WaitUntil([] { return Toast() == Translator::Translate(TTag::FUNCTION_ERROR_COOLDOWN, 15); });
    Advance(15);

    Server().Stop();
    popup.SetCode("TESTCODE");
    popup.RedeemButton();
    WaitUntil([] { return ConnectionErrorPopup::Get().isVisible(); });
    EXPECT_FALSE(UIBlocker::IsVisible());
    EXPECT_EQ(popup.code(), "TESTCODE");
    Server().Restart();
    // The retry resends the kept code, so the coins arrive without typing it again.
    ConnectionErrorPopup::Get().RetryButton();
    WaitUntil([] { return OpenedPopup().isEmpty(); });
    EXPECT_EQ(ServerData().coins, 100);
    EXPECT_FALSE(UIBlocker::IsVisible());
}

TEST_F(CodesTest, DiscordIsLinkedByACodeAndPaysABooster) {
    SetRemote("DiscordActive", "false");
    SignInWithGoogle();
    DiscordLinkPopup& popup = DiscordLinkPopup::Get();
    DiscordLinkPopup::Show("", false);
    EXPECT_EQ(Toast(), Translator::Translate(TTag::OPTION_NOT_AVAILABLE));

    // Ten days of boosting are enough for a boosterProgress of 1, which the reward needs.
    const int since = Server().Now() - 10 * 86400;
    World()
        .Postback("discordCodes",
                  {{"id", "1"}, {"code", "OWL"}, {"discordId", "7"}, {"tag", "owl"}, {"premiumSince", since}})
        .Ok();
    PopupSwitch::StaticOpen("OptionsPopup");
    // With true as second argument the popup opens although DiscordActive is still false.
    DiscordLinkPopup::Show("OWL", true);
    WaitUntil([&] { return !popup.IsActive(); });
    EXPECT_EQ(Toast(), Translator::Translate(TTag::LINK_DISCORD_TOAST));
    EXPECT_TRUE(OpenedPopup().isEmpty() && !InfiniteLoading::IsVisible());

    DiscordLinkPopup::Show("", true);
    WaitUntil([&] { return popup.boosterProgress() == 1; });
    popup.BoosterRewardButton();
    WaitUntil([&] { return !popup.IsActive(); });
    EXPECT_EQ(ServerData().coins, 40 + 150);

    // A second visit finds the reward spent: the button starts no request and stays half
    // transparent.
    DiscordLinkPopup::Show("", true);
    popup.BoosterRewardButton();
    EXPECT_FALSE(InfiniteLoading::IsVisible());
    EXPECT_EQ(popup.boosterButtonOpacity(), 0.5f);
}
