/*
 * Checks the messages an operator leaves in a user's record: notes, questions and retention
 * bonuses. Each test writes an entry with Leave, waits for the app to notice the change and
 * answers the popup as a user would. A message may have to wait for another popup or a running
 * case opening, and a note leaves the record only once its confirmation has reached the server.
 */
#include "shell/messages/InformationPopup.h"
#include "shell/messages/QuestionPopup.h"
#include "shell/messages/RetentionBonusInfoPopup.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "store/cases/Cases.h"
#include "tests/app/home/HomeTest.h"

using MessagesTest = HomeTest;
using namespace std::chrono_literals;

namespace {

// The reward is finished when the collected amount reaches the goal of 1000, so passing 1000 gives
// a bonus that can no longer be had.
std::string Bonus(int expirationTs, int collected = 0) {
    return JsonText(ToJson(UserNode::Data::RetentionReward{.bonusReward = 500,
                                                           .collectedAmount = collected,
                                                           .instantReward = 50,
                                                           .goalAmount = 1000,
                                                           .expirationTs = expirationTs}));
}

}  // namespace

TEST_F(MessagesTest, NotesWaitTheirTurnAndGoOnceConfirmed) {
    SignIn();
    PopupSwitch::StaticOpen("OptionsPopup");
    // The first text is a translation key and appears as "Home", while the second is shown as
    // written.
    Leave("informations", R"({"a": {"information": "HOME"}, "b": {"information": "Second"}})");
    Advance(3);
    EXPECT_EQ(PopupSwitch::GetOpenedName(), "OptionsPopup");
    PressBack();
    WaitUntil(PopupIs("InformationPopup"));
    InformationPopup& popup = InformationPopup::Get();
    EXPECT_EQ(popup.information(), "Home");

    // With the server down the confirmation cannot be stored, so the note has to stay open until
    // the retry succeeds.
    Server().Stop();
    popup.ConfirmButton();
    WaitUntil([] { return ConnectionErrorPopup::Get().isVisible(); });
    EXPECT_TRUE(popup.IsOpened());
    Server().Restart();
    ConnectionErrorPopup::Get().RetryButton();
    WaitUntil([] { return SessionManager::GetData()->informations.size() == 1; });
    if (popup.IsOpened() && popup.information() == "Home") popup.ConfirmButton();  // shown again before the news came
    WaitUntil([&] { return popup.information() == "Second"; });
    popup.ConfirmButton();
    Advance(3);
    EXPECT_FALSE(PopupSwitch::IsAnyOpened());
    EXPECT_TRUE(ServerData().informations.empty());
}

TEST_F(MessagesTest, ANoteWaitsWhileACaseIsOpening) {
    serverOptions.remoteConfig["ItemDropOptionsAutoOpen"] = false;
    SignIn();
    GiveCoins(100);
    TabSwitch::StaticOpen("SkinsTab");
    Cases::SwitchCase("starter", false);
    Advance(1);
    Cases::Get().Open();
    // The note is left only after the lock is in force, since one that arrived earlier could open
    // its popup at once.
    WaitUntil(&Cases::CheckPopupsLocked);
    Leave("informations/a", R"({"information": "Hello"})");
    Advance(20);
    EXPECT_FALSE(PopupSwitch::IsAnyOpened());
    Cases::Get().ContinueButton(false);
    WaitUntil(PopupIs("InformationPopup"));
}

TEST_F(MessagesTest, AQuestionIsAnsweredInTheAppsThatThePhoneHas) {
    SignIn();
    const QString uid = SessionManager::GetUserID();
    QuestionPopup& popup = QuestionPopup::Get();
    const auto ask = [&] {
        Leave("questions/q", R"({"question": "Why?", "responsePattern": "I am {uid} & say:", "useMessenger": true})");
        WaitUntil(PopupIs("QuestionPopup"));
    };
    ask();
    // No app is installed yet, so neither button is offered and the answer goes out by mail.
    EXPECT_FALSE(popup.offersMessenger() || popup.offersGmail());
    popup.AnswerButton("mailto");
    Advance(2);
    // The whole pattern is percent-encoded after the user id is filled in. A bare & in "& say:"
    // would end the body parameter, so it becomes %26.
    EXPECT_EQ(device.openedUrls.value(0), "mailto:support@nolvatech.example?subject=Question%20to%20" + uid +
                                              "&body=I%20am%20" + uid + "%20%26%20say%3A");

    device.installedApps = QStringList{"com.facebook.orca", "com.google.android.gm"};
    // The same path can be used again because the answered question is no longer pending.
    ask();
    EXPECT_TRUE(popup.offersMessenger() && popup.offersGmail());
    popup.AnswerButton("messenger");
    Advance(2);
    EXPECT_TRUE(device.openedUrls.value(1).endsWith("?ref=" + uid));
    EXPECT_FALSE(PopupSwitch::IsAnyOpened());
}

TEST_F(MessagesTest, ARetentionBonusIsShownOnlyWhileItCanBeHad) {
    SignIn();
    // One bonus ended a second ago. The other has 100 s left but is fully collected, 1000 of 1000.
    for (const std::string& lost : {Bonus(Server().Now() - 1), Bonus(Server().Now() + 100, 1000)}) {
        Leave("retentionReward", lost);
        Advance(2);
        EXPECT_FALSE(PopupSwitch::IsAnyOpened());
    }
    Leave("retentionReward", Bonus(Server().Now() + 5));
    WaitUntil(PopupIs("RetentionBonusInfoPopup"));
    // The bonus had 5 s left when it was written, so after 7 s the popup must have closed without
    // a tap.
    Advance(7);
    EXPECT_FALSE(PopupSwitch::IsAnyOpened());

    Leave("retentionReward", Bonus(Server().Now() + 100));
    WaitUntil(PopupIs("RetentionBonusInfoPopup"));
    RetentionBonusInfoPopup::Get().ConfirmButton();
    Advance(3);
    EXPECT_FALSE(PopupSwitch::IsAnyOpened());
    // Confirming pays the instant reward of 50, not the bonus of 500.
    EXPECT_EQ(SessionManager::GetData()->coins, 50);
}
