/*
 * Follows the Playtime offer from its tile through the profile or hint popup to the Adjoe wall.
 * The profile and hint tests each switch the other popup out of the way by config or defaults,
 * then repeat visits and compare what opened, what the user data recorded and which events were
 * logged. Visits, permission, elapsed time and the run's hint count together decide whether a hint
 * appears.
 */
#include "core/util/Clock.h"
#include "earning/tasks/PlaytimeHintPopup.h"
#include "earning/tasks/PlaytimeProfilePopup.h"
#include "tests/app/earning/EarningTest.h"

using namespace std::chrono_literals;

namespace {

class PlaytimeTest : public EarningTest {
protected:
    // The flag is set on the user data directly, so OpenWall leads to the popups under test
    // without the tutorial.
    void SignInPastTheTutorial() {
        SignIn();
        SessionManager::GetUserManaged()->playtimeTutorial = true;
    }
    static PlaytimeProfilePopup& Profile() { return PlaytimeProfilePopup::Get(); }
};

TEST_F(PlaytimeTest, TheProfileGoesOnOnceHoweverItIsClosed) {
    SignInPastTheTutorial();
    const std::function<void()> ways[] = {
        [] { Profile().SkipClose(); },
        [] { Profile().Confirm(); },
        [this] { PressBack(); },
        [] {
            Profile().PointerDrag(-300);
            Profile().PointerEndDrag(-0.5);
        },
    };
    int visits = 0;
    for (const auto& close : ways) {
        OpenWall("Playtime");
        ASSERT_EQ(OpenedPopup(), "PlaytimeProfilePopup");
        close();
        // A second close right after the first must neither open another wall nor count another
        // visit.
        Profile().SkipClose();
        EXPECT_EQ(ShownWall(), "Adjoe");
        Wall().Close();
        Advance(2);
        EXPECT_EQ(SessionManager::GetUserManaged()->playtimeVisits, ++visits);
    }
}

TEST_F(PlaytimeTest, TheAgeStaysInItsRangeAndStepsEverFaster) {
    SignInPastTheTutorial();
    OpenWall("Playtime");
    // Ages are clamped to 13 through 99, while an empty field stays empty and counts as no age.
    for (const auto& [typed, kept] : {std::pair("7", "13"), {"150", "99"}, {"", ""}}) {
        Profile().AgeTyped(typed);
        Profile().ValidateAge();
        EXPECT_EQ(Profile().ageText(), kept);
    }
    EXPECT_FALSE(Profile().hasAge());

    Profile().ModifyAge("Plus");
    // From an empty field the first step starts at the minimum: 13 + 1 = 14.
    EXPECT_EQ(Profile().ageText(), "14");
    // The pauses between repeats shrink from 0.25 to 0.1 seconds. Five of them pass here, so 14
    // becomes 19, and after the stop a further second adds nothing.
    Advance(0.25 + 0.2 + 0.15 + 0.1 + 0.1);
    Profile().ModifyAgeAutoStop();
    Advance(1);
    EXPECT_EQ(Profile().ageText(), "19");

    Profile().AgeTyped("5");
    // Confirm clamps by itself: the typed 5 was never validated, yet it is stored as 13.
    Profile().Confirm();
    EXPECT_EQ(SessionManager::GetUserManaged()->birthyear, Utils::GetDateTime().date().year() - 13);
    EXPECT_EQ(Events("userProfileAgeSet").size(), 1u);
}

TEST_F(PlaytimeTest, TheHintIsForThoseWhoKeepComingWithoutThePermission) {
    SetRemote("ShowPlaytimeProfilePopup", "false");
    SetRemote("PlaytimeHintConfig",
              R"({"active": true, "minPlaytimeVisits": 2, "minInterval": 60, "maxPerSession": 9})");
    SignInPastTheTutorial();
    const auto visitHints = [this](bool grant) {
        OpenWall("Playtime");
        const bool hinted = OpenedPopup() == "PlaytimeHintPopup";
        // Pressed whether or not the hint is up. Without it the press must leave the wall alone,
        // as the next check shows.
        PlaytimeHintPopup::Get().ContinueButton();
        EXPECT_EQ(ShownWall(), "Adjoe");
        Wall().AnswerTerms(true);
        Wall().AnswerPermission(grant);
        Wall().Close();
        return hinted;
    };
    EXPECT_FALSE(visitHints(false));
    EXPECT_FALSE(visitHints(false));
    // Two visits are behind the user now, which meets minPlaytimeVisits.
    EXPECT_TRUE(visitHints(false));
    // Still within the 60 seconds after the last hint. This visit also grants the permission,
    // which is why the next one shows none although the interval has passed.
    EXPECT_FALSE(visitHints(true));
    Skip(60s);
    EXPECT_FALSE(visitHints(true));
    EXPECT_EQ(Events("adjoeTosAccepted").size(), 5u);
    EXPECT_EQ(Events("adjoePermissionAccepted").size(), 2u);
}

TEST_F(PlaytimeTest, TheHintsOfARunAreCountedAcrossSignIns) {
    SetRemote("ShowPlaytimeProfilePopup", "false");
    SetRemote("PlaytimeHintConfig",
              R"({"active": true, "minPlaytimeVisits": 0, "minInterval": 0, "maxPerSession": 1})");
    const auto visitHints = [this] {
        // Set on each visit, since the test signs in again and relaunches in between.
        SessionManager::GetUserManaged()->playtimeTutorial = true;
        OpenWall("Playtime");
        const bool hinted = OpenedPopup() == "PlaytimeHintPopup";
        PlaytimeHintPopup::Get().ContinueButton();
        Wall().AnswerTerms(true);
        Wall().AnswerPermission(false);
        Wall().Close();
        return hinted;
    };
    SignInWithGoogle();
    EXPECT_FALSE(visitHints()) << "the terms come first";
    EXPECT_TRUE(visitHints());

    SessionManager::LogOut();
    SignInWithGoogle();
    // The one hint allowed per session is used up, and signing out does not give it back. Only the
    // launch below starts a new count.
    EXPECT_FALSE(visitHints());

    Launch();
    WaitForMainScene();
    EXPECT_FALSE(visitHints()) << "the terms come first";
    EXPECT_TRUE(visitHints());
}

}  // namespace
