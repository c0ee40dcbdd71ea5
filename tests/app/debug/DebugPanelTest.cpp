/*
 * Runs the actions of the debug panel one after another in a single session and checks that each
 * leaves its mark. A map ties the name of a row to a check, which is polled after the row has run
 * and taken out of the map, so whatever is left at the end names an action that the panel lacks.
 * Between two rows the screen is cleared, since a popup or toast left over could satisfy the next
 * check. Another test makes sure that the panel does nothing without its option.
 */
#include "debug/DebugPanel.h"
#include "earning/discord/DiscordLinkPopup.h"
#include "earning/referral/ReferralTutorial.h"
#include "earning/reviews/Reviews.h"
#include "earning/tasks/PlaytimeTutorial.h"
#include "sandbox/links/SandboxInvites.h"
#include "shell/device/BugReportSheet.h"
#include "shell/device/WebBrowser.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/InfoToast.h"
#include "tests/app/earning/EarningTest.h"

namespace {

class DebugPanelTest : public EarningTest {
protected:
    using Check = std::function<bool()>;

    // The check keeps the bare pointer and runs later, so pass a literal, as for the other makers
    // of checks.
    static Check Says(const char* start) {
        return [start] { return Toast().startsWith(start); };
    }
    static Check PopupIs(const char* name) {
        return [name] { return OpenedPopup() == name; };
    }
    // Ignores case, so the name need not be spelled as the wall spells it.
    static Check WallIs(const char* provider) {
        return [provider] { return ShownWall().compare(provider, Qt::CaseInsensitive) == 0; };
    }
    // Takes the path of the address in the browser and asks the server for it directly, so a page
    // that opens but does not exist fails.
    Check ServesPage() {
        return [this] {
            const WebBrowser& browser = Find<WebBrowser>();
            return browser.IsOpened() && World().Get(QUrl(browser.url()).path().toStdString()).status == 200;
        };
    }
    // Unlike the other checks this one acts: every poll watches an ad and gives the toast half a
    // second to appear.
    Check AfterAd(const char* toast) {
        return [this, toast] {
            WatchAd();
            Advance(0.5);
            return Toast() == toast;
        };
    }

    void ClearTheScreen() {
        // Lets anything still on its way open first, so that it can be closed too.
        Advance(1);
        PlaytimeTutorial::Get().Hide();
        ReferralTutorial::Get().Hide();
        DiscordLinkPopup::Get().Hide();
        // Twice, for a layer that lies over another.
        for (int layer = 0; layer < 2; ++layer) PressBack();
        // An old toast could pass for the outcome of the next row.
        InfoToast::Hide();
        Advance(1);
    }
};

TEST_F(DebugPanelTest, CannotBeReachedWithoutItsOption) {
    SignIn();
    DebugPanel& panel = Find<DebugPanel>();
    panel.Open();
    // Run is called as well as Open, because hiding the panel alone would leave its actions within
    // reach.
    panel.Run("Copy_User_Data");
    EXPECT_FALSE(panel.trigger() || panel.opened());
    EXPECT_EQ(device.clipboard, "");
}

TEST_F(DebugPanelTest, EveryActionRuns) {
    options.debugPanel = true;
    SignInWithGoogle();
    std::map<QString, Check> outcomes = {
        {"Copy_User_Data", [this] { return device.clipboard.startsWith(ToQString(Uid()) + R"( => {"data":)"); }},
        {"Check_VPN", Says("VPN status: False")},
        {"Open_Reviews_Center", [] { return Reviews::Get().tiles()->count() > 10; }},
        {"Open_Survey_Sparrow", ServesPage()},
        {"Open_In_House_Survey", ServesPage()},
        {"Open_Close_Page", ServesPage()},
        {"Show_Playtime_Tutorial", [] { return PlaytimeTutorial::Get().IsOpened(); }},
        {"Show_Referral_Tutorial", [] { return ReferralTutorial::Get().IsOpened(); }},
        {"Show_Bug_Report_Sheet", [] { return BugReportSheet::Get().IsOpened(); }},
        {"Show_Test_Raffle_Winner_Popup", PopupIs("RaffleWinnerPopup")},
        {"PromoCodes", PopupIs("PromoCodePopup")},
        {"DiscordCode", [] { return DiscordLinkPopup::Get().isVisible(); }},
        {"IronSource", WallIs("ironSource")},
        {"Fyber", WallIs("Fyber")},
        {"TapJoy", WallIs("TapJoy")},
        {"OfferToro", ServesPage()},
        {"AyetStudios", WallIs("ayeT-Studios")},
        {"AdGem", [this] { return Events("offerwallOpenedAdGem").size() == 1; }},
        {"Pollfish", WallIs("Pollfish")},
        {"Adjoe", [this] { return Events("offerwallOpenedAdjoe").size() == 1; }},
        {"Desktop", PopupIs("DesktopTasksPopup")},
        {"CheckTOSAndPermissionStatus", Says("TOS: False, Permission: False")},
        {"Show_Interstitial", AfterAd("Interstitial Ad result success: True")},
        {"Show_Rewarded", AfterAd("Rewarded Ad result showSuccess: True, rewardSuccess: True")},
        {"Send_Test_Exception", Says("Test exception sent")},
        {"Send_Test_Events", [this] { return Events("Test_Analytics_Event").size() == 1; }},
    };
    for (const char* channel : {"Facebook", "FacebookMessenger", "FacebookStories", "InstagramDirect",
                                "InstagramStories", "Viber", "WhatsApp", "Sms", "Email", "NativeShare"}) {
        // Every channel is held to the same outcome, an invite that is active in the sandbox.
        outcomes[channel] = [this] { return Find<SandboxInvites>().IsActive(); };
    }

    DebugPanel& panel = Find<DebugPanel>();
    panel.Open();
    // Walks over a copy, as opening the panel and running a row may change the rows meanwhile.
    for (const DebugRow& row : std::vector(panel.rows()->Rows())) {
        // Signing out would end the session for the rows after it, so it is run at the very end.
        if (!row.isAction || row.name == "Log_Out") continue;
        SCOPED_TRACE(row.name.toStdString());
        // These rows get their check by the start of their name, so the map need not list them.
        if (row.name.startsWith("Send_Local")) outcomes[row.name] = Says("Notification scheduled");
        panel.Open();
        panel.Run(row.name);
        // extract also removes the entry. A row without one is still run, and then has to leave no
        // loading cover behind.
        if (auto outcome = outcomes.extract(row.name)) {
            // An exception from the wait becomes a failure that carries the name of the row.
            ASSERT_NO_THROW(WaitUntil(outcome.mapped(), 10));
        }
        ClearTheScreen();
        EXPECT_FALSE(InfiniteLoading::IsVisible());
    }
    EXPECT_TRUE(outcomes.empty());

    panel.Open();
    EXPECT_TRUE(panel.rows()->Rows().back().value.contains("\n\nSurveyCenter/groupingTs"));
    panel.Run("Log_Out");
    WaitUntil([] { return !SessionManager::GetUserNode(); });
}

}  // namespace
