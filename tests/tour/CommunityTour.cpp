/*
 * Walks through the community features: promo and Discord codes, referral, reviews and the debug
 * panel. Besides tapping the app, the tests act as the outside world, running scripts in the
 * opened pages, reading private records as the operator and posting what a partner would report.
 * Rewards are checked against the server's coins, and the totals within a test build on one
 * another. Options are set before SignIn.
 */
#include "earning/reviews/ReviewGroupDetails.h"
#include "earning/reviews/Reviews.h"
#include "shell/device/Pages.h"
#include "shell/navigation/PopupSwitch.h"
#include "tests/tour/support/Tour.h"

TEST_P(Tour, CommunityCodes) {
    SignInWithGoogle();
    Tap("CoinsButton");
    Tap("PromoCodesTile");
    Type("PromoCodePopup/CodeInput", "testcode");
    Shot("community-promo");
    Tap("RedeemButton");
    WaitUntil([] { return !PopupSwitch::IsAnyOpened(); });
    EXPECT_EQ(ServerData().coins, 100);
    Advance(1);

    Tap("DiscordTile");
    Shot("community-discord");
    Tap("DiscordServerButton");
    Utils::OpenPage(device.openedUrls.last());
    // The script is one expression that ends in true, because requestSubmit() itself returns
    // undefined and the wait needs a true result.
    WaitForPage(R"((document.forms[0].days.value = "10", document.forms[0].requestSubmit(), true))");
    WaitForPage("!document.getElementById('result').hidden");
    Shot("community-discord-page");
    PressKey(Qt::Key_Escape);
    // The code is the key of the first record, so the page must have shown its result before the
    // record is read.
    Type("DiscordLinkPopup/CodeInput",
         ToQString(World().OperatorRead("Private/DiscordCodes").as_object().begin()->key()));
    Tap("LinkButton");
    Advance(5);
    // The promo code brought 100 coins and linking Discord adds 40; the booster reward below adds
    // 150 and makes 290.
    EXPECT_EQ(ServerData().coins, 140);
    EXPECT_FALSE(Sees("DiscordTile"));

    // The page dated the boost by the machine's clock.
    const int since = Server().Now() - 10 * 86400;
    World().Postback("discordMembers",
                     {{"id", "1"}, {"discordId", "nightowl"}, {"tag", "nightowl"}, {"premiumSince", since}});
    Tap("ProfileButton");
    Tap("DiscordButton");
    Shot("community-discord-booster", 2);
    Tap("BoosterRewardButton");
    WaitUntil([] { return !PopupSwitch::IsAnyOpened(); });
    EXPECT_EQ(ServerData().coins, 290);
}

TEST_P(Tour, CommunityReferral) {
    SignInWithGoogle();
    // Of the 3200 coins 1200 count as consumed, so 2000 are still open when the claim is made.
    EditUser([](UserNode::Data& data) { data.referralInfo = {{.coins = 3200, .consumedCoins = 1200, .users = 4}}; });
    Shot("community-home");
    Tap("ReferralLevel");
    Shot("community-referral", 2);
    Tap("ShareButton");
    Shot("community-share", 2);
    Tap("whatsapp");
    Shot("community-share-sheet");
    Tap("SendButton");
    EXPECT_TRUE(device.clipboard.contains("invite.html"));
    Tap("ReferralSharePopup/ExitButton");
    Advance(1);
    Tap("TutorialButton");
    Shot("community-referral-story");
    // The point is given as fractions of the item, so a tap at 0.8 lands right of the middle and
    // turns the story forward.
    for (int page = 0; page < 2; ++page) TapAt("StoryPages", {0.8, 0.5});
    Advance(1);
    Tap("ConditionsButton");
    Shot("community-referral-terms");
    Tap("Button1");
    Advance(1);
    Tap("ClaimButton");
    WaitUntil([] { return !PopupSwitch::IsAnyOpened(); });
    EXPECT_EQ(ServerData().coins, 140);
}

TEST_P(Tour, CommunityReviews) {
    SignInWithGoogle();
    SessionManager::GetUserManaged()->surveyCenterTimestamp = 1;
    Tap("CoinsButton");
    Tap("ReviewsButton");
    Shot("community-reviews-story");
    for (int page = 0; page < 3; ++page) TapAt("StoryPages", {0.8, 0.5});
    Shot("community-reviews");
    Type("SearchInput", "zzz");
    Shot("community-reviews-none");
    Type("SearchInput", "jelly");
    Tap("GroupTile");
    Advance(2);
    Tap("DetailsButton");
    Tap("LikeButton");
    Shot("community-reviews-group");
    Tap("FilterButton");
    Tap("ReviewsLanguagePopup/PL");
    // The user's own language is chosen from the start; English brings enough reviews for a second page.
    if (device.language != "English") Tap("ReviewsLanguagePopup/EN");
    Shot("community-reviews-languages");
    Tap("ReviewsLanguagePopup/ExitButton");
    Advance(1);
    Tap("SortButton");
    Advance(1);
    Tap("ReviewGroupDetails/NextButton");
    Advance(1);
    ScrollTo("PreviousButton");
    Shot("community-reviews-page");
    Drag("ReviewGroupDetails", {200, 0});
    Tap("ClearSearchButton");

    Utils::OpenPage(ToQString(Server().Url() + "/sandbox/survey/task?offer=Moon%20Mine&uid=" + Uid()));
    // Filling in and submitting are separate scripts so that the screenshot between them shows the
    // completed form.
    WaitForPage(R"((form.objective.value = "Dig", form.tips.value = "Dig deep", true))");
    Shot("community-survey");
    WaitForPage("(form.requestSubmit(), true)");
    // The job must not run before the page's review has reached the database, or it would find
    // nothing to work on. The page does not follow the app's clock, hence the wait in real time.
    WaitInRealTime([this] { return !World().OperatorRead("Private/Reviews/moonmine").is_null(); });
    Server().RunJobs();
    WaitUntil([] { return Reviews::Get().tiles()->count() == 13; });
}

TEST_P(Tour, CommunityDebugPanel) {
    options.debugPanel = true;
    SignIn();
    Tap("DebugTrigger");
    Shot("community-debug");
    Tap("Check_VPN");
    EXPECT_EQ(Toast(), "VPN status: False");
    Advance(4);
    Tap("DebugTrigger");
    // The list is moved by its property instead of a drag, which brings the wanted entry into view
    // in one step.
    Item("Options").setProperty("contentY", 900);
    Tap("Show_Test_Raffle_Winner_Popup");
    Shot("community-debug-raffle", 6);
    Tap("DebugTrigger");
    // The view is held as a plain item, so its method is called by name through the meta-object
    // system.
    QMetaObject::invokeMethod(&Item("Options"), "positionViewAtEnd");
    Shot("community-debug-values");
}
