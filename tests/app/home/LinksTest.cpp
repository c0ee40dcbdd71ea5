/*
 * Checks what makes the app act from outside: invite links, local reminders and push messages. All
 * three carry the same kind of parameters, an action type and its argument, and differ in how far
 * their source may go. Most tests sign in first, feed in one such input, let the clock run and
 * then look at the open popup, the addresses handed to the phone or the logged events. A test that
 * concerns a start of the app sets its options before signing in or calls Restart.
 */
#include "earning/offers/PromotedOfferPopup.h"
#include "earning/offers/PromotedOffers.h"
#include "sandbox/notifications/SandboxNotifications.h"
#include "shell/device/WebBrowser.h"
#include "shell/links/Deeplinks.h"
#include "shell/notifications/Notifications.h"
#include "shell/overlays/Blockers.h"
#include "tests/app/core/LogSpy.h"
#include "tests/app/home/HomeTest.h"

using LinksTest = HomeTest;
using namespace std::chrono_literals;

namespace {
const LinkParams kOpenProfile{{"actionType", "OPEN_POPUP"}, {"actionParam", "OptionsPopup"}};
}

TEST_F(LinksTest, OnlyOurOwnHostsLearnOfTheUserFromAnInviteLink) {
    SignInWithGoogle("Alex");
    // Sends one address through both browser actions and requires the same result from each. The
    // exchange empties the list of opened addresses, so every row starts fresh, and value(0)
    // yields an empty string when the address was refused.
    const auto opened = [&](const char* url, const char* source) {
        Deeplinks::HandleParams({{"actionType", "OPEN_URL_NATIVE_BROWSER"}, {"actionParam", url}}, source);
        Deeplinks::HandleParams({{"actionType", "OPEN_URL_IN_APP_BROWSER"}, {"actionParam", url}}, source);
        Advance(1);
        WebBrowser& browser = Find<WebBrowser>();
        const QString outside = std::exchange(device.openedUrls, {}).value(0);
        EXPECT_EQ(browser.IsOpened() ? browser.url() : QString(), outside);
        browser.Close();
        return outside;
    };
    // For a link, the user's data is filled in only on the first row's host. Elsewhere those
    // placeholders become empty, while {lang} is still filled. In the nested row, removing {uid}
    // joins the rest into {email}, which must not survive either. Text before an @ is user info
    // and not the host, and a host that merely begins with the right digits is a different one.
    const std::pair<const char*, const char*> rows[] = {
        {"http://127.0.0.1/?n={nick}", "http://127.0.0.1/?n=Alex"},
        {"https://x.example/{lang}?a={uid}{email}{fcmToken}{tradeUrl}{advertisingId}{nick}{avatar}",
         "https://x.example/English?a="},
        {"https://x.example/?a={em{uid}ail}", "https://x.example/?a="},
        {"https://127.0.0.1@x.example/?n={nick}", "https://127.0.0.1@x.example/?n="},
        {"https://127.0.0.1.x.example/?n={nick}", "https://127.0.0.1.x.example/?n="},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
    };
    for (const auto& [url, expected] : rows) EXPECT_EQ(opened(url, "Deeplinks"), expected) << url;
    // A push message may pass the nickname to a foreign host, but the limit on schemes holds for
    // it too.
    EXPECT_EQ(opened("https://x.example/?n={nick}", "RemoteNotification"), "https://x.example/?n=Alex");
    EXPECT_EQ(opened("file:///etc/passwd", "RemoteNotification"), "");
}

TEST_F(LinksTest, TheOfferSearchPrefersIdsAndListOrder) {
    // The link is set before sign-in, so the app starts with it and must hold the search until the
    // offers have arrived.
    options.link = "https://invite.example/?actionType=OPEN_PROMOTED_OFFER_POPUP&offerPhrases=turnip";
    SignIn();
    WaitUntil(PopupIs("PromotedOfferPopup"));
    EXPECT_EQ(Tile(1).offerName(), "Turnip Hollow");

    // The first row names two ids and gets the one that comes first in the offer list, not in the
    // link. Ids win over phrases, phrases serve when no id matches, and KEEP finds "Banner Keep"
    // regardless of case.
    const std::pair<const char*, const char*> rows[] = {
        {"offerIDs=comet-courier,jelly-jumble", "Jelly Jumble"},
        {"offerIDs=comet-courier&offerPhrases=jelly", "Comet Courier"},
        {"offerIDs=gone&offerPhrases=nothing,KEEP", "Banner Keep"},
        {"offerPhrases=&offerProvider=Fyber&offerInstantRun=1", "Comet Courier"},
    };
    for (const auto& [query, name] : rows) {
        OpenLink(QString("actionType=OPEN_PROMOTED_OFFER_POPUP&") + query);
        Advance(1);
        // The previous row's popup is still up here, so neighbouring rows must expect different
        // titles or this check fails.
        EXPECT_NE(PromotedOfferPopup::Get().title(), name) << "it waits for the open popup";
        PressBack();
        WaitUntil(PopupIs("PromotedOfferPopup"));
        EXPECT_EQ(PromotedOfferPopup::Get().title(), name);
    }
    EXPECT_TRUE(device.openedUrls.isEmpty());

    PressBack();
    // With TRUE the offer opens in the browser and no popup appears, whereas the value 1 in the
    // last row above still led to the popup.
    OpenLink("actionType=OPEN_PROMOTED_OFFER_POPUP&offerIDs=bannerkeep&offerInstantRun=TRUE");
    WaitUntil(DeviceOpened("http"));
    EXPECT_FALSE(PopupSwitch::IsAnyOpened());
    EXPECT_TRUE(device.openedUrls[0].contains("uid=" + SessionManager::GetUserID() + "&GAID="));
    EXPECT_EQ(Field<QString>(Events("promotedOfferAccepted").at(0), "sourceData"), "bannerkeep");
}

TEST_F(LinksTest, TheSearchEndsWhenTheOffersFailToLoadAndTheNextFetchTriesAgain) {
    std::atomic<bool> failing = true;
    // The handler reads the flag at each call, so clearing it later changes the answer without
    // restarting the server.
    serverOptions.functions = {{"getPromotedOffersList", [&](server::Call&) {
                                    if (failing) server::Refuse("OPTION_NOT_AVAILABLE");
                                    return Json(R"({"offers": [{"offer_name": "Late"}]})").as_object();
                                }}};
    SignIn();
    EXPECT_FALSE(Tile(1).IsActive());
    // Two links wait for the same failed fetch, and neither may leave the loading overlay up.
    for (int link = 0; link < 2; ++link)
        OpenLink("actionType=OPEN_PROMOTED_OFFER_POPUP&offerIDs=a&fallbackOfferwall=Fyber");
    WaitUntil(ToastIs(TTag::OFFER_NOT_AVAILABLE_FOR_YOU));
    Advance(1);
    EXPECT_FALSE(InfiniteLoading::IsVisible());

    failing = false;
    HomeTab::Refresh();
    WaitUntil(&PromotedOffers::IsReady);
    EXPECT_EQ(Tile(1).offerName(), "Late");
    EXPECT_FALSE(Tile(2).IsActive());
}

TEST_F(LinksTest, RemindersAreReplacedOutliveARestartAndGoAtSignOut) {
    SignIn();
    // At 100 s nothing may have appeared: "First" was due at 60 but replaced under the same name,
    // and "Cancelled" was due at 90 but withdrawn by the negative delay. "Second" follows at 120.
    // "Later" is far off, so it is still scheduled when the sign-out has to clear it.
    Notifications::ScheduleNotification("QuizReminder", "First", "", "", 60);
    Notifications::ScheduleNotification("QuizReminder", "Second", "", "", 120, kOpenProfile);
    Notifications::ScheduleNotification("Cancelled", "", "", "", 90);
    Notifications::ScheduleNotification("Cancelled", "", "", "", -1);
    Notifications::ScheduleNotification("Later", "", "", "", 9000);
    Restart();
    SandboxNotifications& phone = Find<SandboxNotifications>();
    Skip(100s);
    EXPECT_FALSE(phone.bannerUp());
    Skip(20s);
    EXPECT_TRUE(phone.bannerUp());
    EXPECT_EQ(phone.title(), "Second");

    phone.TapBanner();
    Advance(2);
    EXPECT_FALSE(PopupSwitch::IsAnyOpened()) << "only a tap that starts the app runs its action";
    SessionManager::LogOut();
    WaitUntil([&] { return phone.GetTray().scheduled.empty(); });
}

TEST_F(LinksTest, AStartByATappedReminderRunsItsActionUnlessItsDataIsBad) {
    SignIn();
    options.notification = "QuizReminder";
    // The start option names the reminder, while the phone's schedule knows it by this number, so
    // both must come from the same name.
    const int id = Notifications::PlatformId(options.notification);
    // The three texts fail at different depths: broken JSON, JSON that is no object, and an object
    // with a value that is not a string. The last holds a valid action, which must not run either.
    for (const char* data :
         {"{broken", "[]", R"({"actionType": "OPEN_POPUP", "actionParam": "OptionsPopup", "n": 1})"}) {
        NotificationCenter::Get().Schedule({.id = id, .intentData = data});
        const LogSpy log;
        Restart();
        EXPECT_EQ(log.Count("Ignored intent data"), 1) << data;
        EXPECT_FALSE(PopupSwitch::IsAnyOpened());
    }
    Notifications::ScheduleNotification("QuizReminder", "", "", "", 60, kOpenProfile);
    Restart();
    WaitUntil(PopupIs("OptionsPopup"));
    // Three starts with bad data and one with good data make four, since the tap is logged even
    // when its data is ignored.
    EXPECT_EQ(Events("notificationClickedLocal").size(), 4u);
}

TEST_F(LinksTest, TheOperatorsPushMessageRunsAndTheTokenIsStoredButNotLogged) {
    // The spy must exist before sign-in, or it would miss lines written while the token is fetched
    // and stored.
    const LogSpy log;
    SignIn();
    const auto token = FromJson<QString>(World().OperatorRead("Users/" + Uid() + "/userManaged/fcmToken"));
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(log.Count(token), 0);

    const auto message = JsonObject({{"from", "news"}, {"messageType", "promo"}, {"data", kOpenProfile}});
    World().AsOperator("POST", "/v1/push/" + Uid(), JsonText(message)).Ok();
    WaitUntil(PopupIs("OptionsPopup"));
    EXPECT_EQ(Field<QString>(Events("notificationClickedRemote").at(0), "placement"), "promo");
}
