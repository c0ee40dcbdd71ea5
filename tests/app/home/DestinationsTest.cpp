/*
 * Checks that each kind of request for a destination leads to the expected screen: configured
 * action records, links, and messages from a page in the in-app browser. Each table row pairs a
 * request with a check, and Visit sends it, waits for the check to hold and brings the app back to
 * the home tab. The tests differ mainly in the sender they hand to Visit. Event counts and wrongly
 * spelled requests are checked alongside.
 */
#include "earning/discord/DiscordLinkPopup.h"
#include "earning/reviews/ReviewsTutorial.h"
#include "earning/tasks/TasksTab.h"
#include "sandbox/ads/SandboxAds.h"
#include "sandbox/offerwalls/SandboxOfferwall.h"
#include "shell/device/BugReportSheet.h"
#include "shell/device/WebBrowser.h"
#include "shell/overlays/InfoToast.h"
#include "store/cases/Cases.h"
#include "store/market/Market.h"
#include "tests/app/home/HomeTest.h"

namespace {

class DestinationsTest : public HomeTest {
protected:
    // Holds a bare pointer to the request, so the text must outlive the row; the tables use string
    // literals.
    struct Row {
        const char* request;
        Check arrived;
    };

    Check BrowserShows(const char* start) {
        // Captures the pointer and not the text, so it too needs a string that lives as long as
        // the check. Comparing the start lets an address carry more after it.
        return [this, start] { return Find<WebBrowser>().IsOpened() && Find<WebBrowser>().url().startsWith(start); };
    }

    static Check WallIs(const char* provider) {
        // Asks for the provider as well as an active wall, so a wall opened for another provider
        // does not count as arrival.
        return
            [provider] { return SandboxOfferwall::Get().IsActive() && SandboxOfferwall::Get().provider() == provider; };
    }
    static Check CaseIs(const char* name) {
        // Looks for part of the name in any letter case, so "knife" is enough for the case
        // requested as "knifeCase".
        return [name] { return Cases::Get().IsShown() && Cases::Get().caseName().contains(name, Qt::CaseInsensitive); };
    }
    static bool ShowsMarket() { return Market::Get().IsShown(); }
    static bool ShowsTasks() { return TasksTab::Get().tasks()->IsShown(); }
    static bool ShowsReviews() { return TasksTab::Get().reviews()->IsShown(); }
    static bool ShowsDiscord() { return DiscordLinkPopup::Get().isVisible(); }

    // Runs before the test body and thus before its sign-in, so the reviews section is switched on
    // when the app first reads its settings.
    DestinationsTest() { serverOptions.remoteConfig["TasksReviewsActive"] = true; }

    /// Sends each row's request from the home tab.
    void Visit(const std::vector<Row>& rows, const std::function<void(const char*)>& send) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.request);
            // A check that already holds would prove nothing about the request. As an assertion it
            // ends Visit, so the remaining rows are not sent, but the calling test goes on.
            ASSERT_FALSE(row.arrived());
            send(row.request);
            // Running out of time becomes a test failure instead of an exception that leaves the
            // test, and the trace above names the row.
            ASSERT_NO_THROW(WaitUntil(row.arrived, 10));
            Advance(1);
            // Undoes whatever the row may have opened. Back alone is not enough for the toast, the
            // Discord popup and the tutorial, and an address left in the device's list could make
            // a later row look arrived too early.
            PressBack();
            InfoToast::Hide();
            DiscordLinkPopup::Get().Hide();
            ReviewsTutorial::Get().Hide();
            device.openedUrls.clear();
            TabSwitch::StaticOpen("HomeTab");
            Advance(1);
        }
    }
};

}  // namespace

TEST_F(DestinationsTest, EveryActionRecordReachesItsScreen) {
    SignInWithGoogle();
    // Records of one type can part ways by their other fields: casePromo with a provider opens
    // that wall, without one it opens the starter case. In an address "{lang}" becomes the app's
    // language, and forceDeviceBrowser sends it out of the app.
    const std::vector<Row> rows = {
        {R"({"type": "openTab", "destination": "TasksTab", "destinationNext": "Reviews"})", ShowsReviews},
        {R"({"type": "openTab", "destination": "TasksTab", "destinationNext": "Tasks"})", ShowsTasks},
        {R"({"type": "openTab", "destination": "SkinsTab", "destinationNext": "Market"})", ShowsMarket},
        {R"({"type": "openTab", "destination": "SkinsTab", "caseId": "knifeCase"})", CaseIs("knife")},
        {R"({"type": "openOfferWall", "provider": "Fyber"})", WallIs("Fyber")},
        {R"({"type": "casePromo", "provider": "Fyber"})", WallIs("Fyber")},
        {R"({"type": "casePromo"})", CaseIs("starter")},
        {R"({"type": "rewardedVideoCoins"})", [this] { return Find<SandboxAds>().IsActive(); }},
        {R"({"type": "help"})", PopupIs("TasksHelpPopup")},
        {R"({"type": "inviteFriends"})", PopupIs("ReferralPopup")},
        {R"({"type": "discord"})", ShowsDiscord},
        {R"({"type": "popup", "destination": "PromoCodePopup"})", PopupIs("PromoCodePopup")},
        {R"({"type": "openURL", "destination": "https://a.example/{lang}"})",
         BrowserShows("https://a.example/English")},
        {R"({"type": "openURL", "destination": "https://b.example", "forceDeviceBrowser": true})",
         DeviceOpened("https://b.example")},
        {R"({"type": "openTab", "destination": "QuizTab"})", TabIs("QuizTab")},
        {R"({"type": "openTab", "destination": "RaffleTab"})", TabIs("RaffleTab")},
        {R"({"type": "rateApp"})", DeviceOpened("market://")},
        {R"({"type": "login"})", PopupIs("OptionsPopup")},
        {R"({"type": "promotedOffer", "offerIndex": 1})", PopupIs("PromotedOfferPopup")},
        {R"({"type": "promotedOffer", "offerInstantRun": true})", DeviceOpened("http://127.0.0.1")},
        {R"({"type": "reportProblem"})", [] { return BugReportSheet::Get().IsOpened(); }},
        {R"({"type": "popup", "destination": "AccountLockedPopup"})", PopupIs("AccountLockedPopup")},
    };
    Visit(rows, [](const char* record) {
        // Makes the record the only main tile, so Tile(0) below is the one under test and the
        // press takes the same path as a user's.
        HomeTab::Get().mainTiles()->Setup({FromJson<ActionConfig>(Json(record))});
        Tile(0).Button();
    });
    // One event for each press: 22 rows, 22 events.
    EXPECT_EQ(Events("menuTileClicked").size(), rows.size());
    const auto isTheOffers = [](const json::object& event) {
        return Field<QString>(event, "offer_id") == "jelly-jumble";
    };
    // Two records are of type promotedOffer, yet just one event carries this offer's id.
    EXPECT_EQ(std::ranges::count_if(Events("menuTileClicked"), isTheOffers), 1);

    // Calls the action directly, with no tile behind it and nothing but a type. Both end in a
    // toast here.
    Visit({{"promotedOffer", ToastIs(TTag::OPTION_NOT_AVAILABLE)},
           {"rewardedVideoCoins", ToastIs(TTag::OPTION_NOT_AVAILABLE)}},
          [](const char* type) { HomeTile::ButtonAction({.type = type}, nullptr, "StatusBar"); });
    HomeTile::ButtonAction({.type = "Login"}, nullptr, "StatusBar");
    // Three direct calls have followed the 22 presses, but only two events are added. The types
    // are told apart by letter case, so "Login" is not the "login" of the table and logs nothing.
    EXPECT_EQ(Events("menuTileClicked").size(), rows.size() + 2);
}

TEST_F(DestinationsTest, EveryLinkReachesItsScreen) {
    SignInWithGoogle();
    // The rows leave out "actionType=", which the sender puts in front. An offer that cannot be
    // found leads to the fallback wall if the link names one, otherwise to a toast; offerPhrases
    // finds an offer by a phrase instead of its id.
    Visit(
        {
            {"OPEN_TAB&actionParam=TasksTab&actionParamNext=Reviews", ShowsReviews},
            {"OPEN_TAB&actionParam=SkinsTab&actionParamNext=Market", ShowsMarket},
            {"OPEN_TAB&actionParam=SkinsTab&caseId=knifeCase", CaseIs("knife")},
            {"OPEN_OFFERWALL&actionParam=Fyber", WallIs("Fyber")},
            {"OPEN_HELP", PopupIs("TasksHelpPopup")},
            {"OPEN_REFERRAL", PopupIs("ReferralPopup")},
            {"OPEN_DISCORD", ShowsDiscord},
            {"CLAIM_DISCORD_CODE&actionParam=WRONG", ToastIs(TTag::DISCORD_CODE_WRONG)},
            {"CLAIM_PROMO_CODE&actionParam=WRONG", ToastIs(TTag::PROMO_CODES_WRONG)},
            {"OPEN_PROMOTED_OFFER_POPUP&offerIDs=gone&fallbackOfferwall=Fyber", WallIs("Fyber")},
            {"OPEN_URL_IN_APP_BROWSER&actionParam=https://a.example/{lang}", BrowserShows("https://a.example/English")},
            {"OPEN_URL_NATIVE_BROWSER&actionParam=https://b.example", DeviceOpened("https://b.example")},
            {"OPEN_TAB&actionParam=QuizTab", TabIs("QuizTab")},
            {"OPEN_TAB&actionParam=RaffleTab", TabIs("RaffleTab")},
            {"OPEN_POPUP&actionParam=OptionsPopup", PopupIs("OptionsPopup")},
            {"OPEN_PROMOTED_OFFER_POPUP&offerPhrases=COMET", PopupIs("PromotedOfferPopup")},
            {"OPEN_PROMOTED_OFFER_POPUP&offerIDs=gone", ToastIs(TTag::OFFER_NOT_AVAILABLE_FOR_YOU)},
        },
        [this](const char* query) { OpenLink(QString("actionType=") + query); });
}

TEST_F(DestinationsTest, RecordsAndLinksReachTheRobuxTab) {
    // Has to come before the sign-in, as the tab belongs to this variant of the app.
    options.variant = AppVariant::Roblox;
    SignIn();
    Visit({{"RobuxTab", TabIs("RobuxTab")}},
          [](const char* tab) { HomeTile::ButtonAction({.type = "openTab", .destination = tab}, nullptr, "HomeTab"); });
    // This row carries the full query, so its sender adds nothing.
    Visit({{"actionType=OPEN_TAB&actionParam=RobuxTab", TabIs("RobuxTab")}},
          [this](const char* query) { OpenLink(query); });
}

TEST_F(DestinationsTest, APageSteersTheAppThroughTheBridge) {
    SignInWithGoogle();
    WebBrowser& browser = Find<WebBrowser>();
    const auto post = [&](const char* message) {
        // Opens the page anew for each message, since Visit or the message before it may have
        // closed the browser.
        browser.Open("https://page.example");
        browser.PostMessage(message);
    };
    Visit({{"openPopup:OptionsPopup", PopupIs("OptionsPopup")},
           {"open:HelpCenter", PopupIs("TasksHelpPopup")},
           {"open:Fyber", WallIs("Fyber")},
           {"openOfferwall:Fyber", WallIs("Fyber")}},
          post);

    // None of these may close the page: "Close" and "openpopup" differ in letter case from the
    // messages that work, and the analytics ones only log.
    for (const char* message : {"Close", "analytics:abc", "analytics:abcd", "openpopup:OptionsPopup"}) {
        post(message);
        EXPECT_TRUE(browser.IsOpened()) << message;
    }
    post("close");
    EXPECT_FALSE(browser.IsOpened());
    // With a popup open behind the page, closePopup has to close both.
    PopupSwitch::StaticOpen("OptionsPopup");
    post("closePopup:OptionsPopup");
    EXPECT_FALSE(browser.IsOpened() || PopupSwitch::IsAnyOpened());
    // An event name of three characters is dropped, one of four is logged.
    EXPECT_EQ(Events("abc").size(), 0u);
    EXPECT_EQ(Events("abcd").size(), 1u);
}
