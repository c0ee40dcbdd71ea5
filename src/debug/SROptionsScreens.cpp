/*
 * Opens screens, tutorials, popups and offerwalls from the debug page by calling the entry points
 * of the features that own them. The actions are independent of each other and keep no state here.
 * The raffle popup is the exception to plain forwarding: it is fed a made-up raffle, which is also
 * noted in the signed-in user's record.
 */
#include "core/session/SessionManager.h"
#include "debug/SROptions.h"
#include "earning/discord/DiscordLinkPopup.h"
#include "earning/quiz/QuizTab.h"
#include "earning/raffles/RaffleWinnerPopup.h"
#include "earning/referral/ReferralTutorial.h"
#include "earning/tasks/PlaytimeTutorial.h"
#include "earning/tasks/TasksTab.h"
#include "platform/Settings.h"
#include "shell/device/BugReportSheet.h"
#include "shell/device/Pages.h"
#include "shell/hints/ReviewPrompt.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/onboarding/IntroTutorial.h"

namespace {
constexpr auto kSurveyTitle = "Review Offerwall Task";
}

void SROptions::Open_Reviews_Center() {
    // The tab is opened first, so that the reviews are forced open on a tab that is already the
    // current one.
    TabSwitch::StaticOpen("TasksTab");
    TasksTab::ForceOpenReviewsStatic();
}

void SROptions::Open_Survey_Sparrow() {
    Utils::OpenPage(Settings::Get().surveyHost + "/s/test/tt-17e537", kSurveyTitle);
}

void SROptions::Open_In_House_Survey() {
    // The page learns who answers from the uid parameter, so the identifier is read anew at each
    // opening.
    Utils::OpenPage(Settings::Get().webHost + "/community/survey.html?uid=" + SessionManager::GetUserID(),
                    kSurveyTitle);
}

void SROptions::Open_Close_Page() {
    Utils::OpenPage(Settings::Get().apiPagesHost + "/help/endReview.html", "Test");
}

void SROptions::Show_Intro_Tutorial() {
    IntroTutorial::Setup();
}

void SROptions::Show_Playtime_Tutorial() {
    PlaytimeTutorial::Setup();
}

void SROptions::Show_Referral_Tutorial() {
    ReferralTutorial::Setup();
}

void SROptions::Show_Bug_Report_Sheet() {
    Utils::ShowBugReportSheet();
}

void SROptions::Show_Review_Dialog() {
    Utils::TryToShowReviewDialog("");
}

void SROptions::Show_Test_Raffle_Winner_Popup() {
    UserNode::UserManaged* user = SessionManager::GetUserManaged();
    // The raffle borrows the user's name and photo, so without a user record there is nothing to
    // show.
    if (!user) return;
    // The winner has the user's own name and photo, but the added underscore makes the identifier
    // a different one: a user "abc" sees the winner "abc_". Comparing identifiers therefore does
    // not make the user the winner.
    const Raffle raffle{.id = "testRaffle",
                        .item = {.tag = "<color=#52E240>100x Robux</color>",
                                 .spriteURL = Settings::Get().webHost + "/items/robux-medium.png",
                                 .color = "#52E240",
                                 .rarity = 2},
                        .winner = {{SessionManager::GetUserID() + '_', user->displayName, user->photoURL}}};
    // The user is entered as a participant before the popup is set up, so the popup finds the
    // raffle among theirs. No save is requested here.
    user->participatedRaffles << raffle.id;
    RaffleWinnerPopup::Setup(raffle);
}

void SROptions::PromoCodes() {
    Tasks::OpenPromoCodesStatic();
}

void SROptions::DiscordCode() {
    DiscordLinkPopup::Show("", true);
}

void SROptions::Reload_Quiz() {
    QuizTab::ReloadQuizStatic(true);
}

void SROptions::OpenOfferWall(const QString& provider) {
    // The second argument tells the opener that the request came from this page.
    Tasks::OpenOfferWallStatic(provider, "SROptions");
}
