/*
 * Plays the daily quiz through its real tab, popups, translator and server function. Answering a
 * question locks the tabs and starts a sequence that may pass through an ad, a coin popup or the
 * final prize, so the helpers wait for the lock to go before the next answer. Tests jump to a
 * milestone by writing quizStep in the user data and then answering. Row 0 holds the correct
 * answer and any other row tried here a wrong one.
 */
#include "core/backend/ServerConfig.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/util/Crypto.h"
#include "core/web/Web.h"
#include "earning/quiz/QuizLifesPopup.h"
#include "earning/quiz/QuizTab.h"
#include "earning/quiz/QuizWinnerPopup.h"
#include "platform/Settings.h"
#include "platform/device/LocalSettings.h"
#include "sandbox/notifications/SandboxNotifications.h"
#include "server/functions/Quiz.h"
#include "shell/FeaturePort.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/profile/OptionsPopup.h"
#include "shell/widgets/Coins.h"
#include "shell/widgets/CoinsWonPopup.h"
#include "tests/app/earning/EarningTest.h"

using namespace std::chrono_literals;

namespace {

// Has to equal the key under which the app caches the quiz set, because the cache test overwrites
// that entry.
constexpr auto kCacheKey = "translator://Quiz_CSGO";

class QuizTest : public EarningTest {
protected:
    // Keeps ads out of the answer sequences. AWholeDay sets its own list to get one back.
    QuizTest() { SetRemote("QuizInterstitials", "null"); }

    static QuizTab& Quiz() { return QuizTab::Get(); }
    static UserNode::UserManaged& User() { return *SessionManager::GetUserManaged(); }
    static bool IsAnythingLocked() {
        return TabSwitch::IsLocked || Coins::GlobalLock || OptionsPopup::PopupLocked || InfiniteLoading::IsVisible();
    }
    /// Questions named by their type's letter and a number, all of them easy.
    void SetQuestions(const QStringList& ids) {
        // The medium list is left empty and hard is left out, so a test can check both kinds of
        // absence.
        std::vector<QuizQuestion> easy;
        for (const QString& id : ids) easy.push_back({.id = id, .type = id.left(1)});
        serverOptions.quiz = JsonObject({{"easy", easy}, {"medium", json::array()}});
    }
    void OpenQuiz() {
        SignIn();
        TabSwitch::StaticOpen("QuizTab");
        Advance(0.5);
    }
    // Returns at once if nothing is locked, so it must follow a call that takes the lock
    // immediately.
    void WaitForSequence() {
        WaitUntil([] { return !TabSwitch::IsLocked; });
    }
    void WaitForPopup(const char* name) {
        WaitUntil([&] { return OpenedPopup() == name; });
    }
    void Answer(int row) {
        Quiz().QuestionAnswer(row);
        WaitForSequence();
    }
};

TEST_F(QuizTest, AWholeDay) {
    serverOptions.rules["QuizPrizes"] =
        ParseJson(R"([{"weight": 1, "coins": 50}, {"weight": 1, "coins": 100}])").value();
    SetRemote("QuizInterstitials", "[5]");
    SetRemote("AdsMinInterval", "0");
    OpenQuiz();
    EXPECT_TRUE(FeaturePort::Get().IsNewQuizAvailable());

    // Three wrong answers use up the three lives and bring up the popup that offers more.
    for (int i = 0; i < 3; ++i) Answer(1);
    EXPECT_EQ(OpenedPopup(), "QuizLifesPopup");
    PressBack();
    Quiz().QuestionAnswer(0);
    // Without lives an answer starts no sequence, so no lock is taken.
    EXPECT_FALSE(TabSwitch::IsLocked);
    QuizLifesPopup::Get().WatchButton();
    WatchAd();
    WaitForPopup("");
    QuizLifesPopup::Get().WatchButton();
    // One ad raised the lives from 0 to 2, and with those in hand a second ad is refused.
    EXPECT_EQ(Toast(), Translator::Translate(TTag::QUIZ_LIVES_ENOUGH, 0));
    EXPECT_EQ(User().quizLifes, 2);

    QSet<QString> asked;
    for (int step = 1; step <= 30; ++step) {
        asked << Quiz().GetLatestQuestion()->id;
        // Queued before the answer, since the prize is drawn while step 30 is handled. A draw of 0
        // picks the first entry of QuizPrizes, 50 coins.
        if (step == 30) Server().QueueDraws({0});
        Quiz().QuestionAnswer(0);
        Quiz().QuestionAnswer(1);  // too late
        if (step == 5) WatchAd();
        if (step == 10 || step == 20) {
            WaitForPopup("CoinsWonPopup");
            CoinsWonPopup::Get().CollectButton();
        }
        WaitForSequence();
        ASSERT_EQ(User().quizStep, step);
    }
    EXPECT_EQ(asked.size(), 30);
    // Still the three from the start: the second answer given in each of the 30 steps was ignored.
    EXPECT_EQ(Events("quizAnswerWrong").size(), 3u);
    EXPECT_FALSE(FeaturePort::Get().IsNewQuizAvailable());
    EXPECT_TRUE(Quiz().quizOff() && Coins::GlobalLock && OptionsPopup::PopupLocked);
    EXPECT_EQ(Coins::Get().amount(), 15);

    QuizWinnerPopup& prize = QuizWinnerPopup::Get();
    prize.ChooseReward(2);
    // The first choice stands. Card 2 gets the drawn prize, and the others are turned over about a
    // second later.
    prize.ChooseReward(1);
    EXPECT_EQ(prize.cards()->At(2)->prize, "50");
    EXPECT_FALSE(prize.cards()->At(1)->revealed);
    Advance(1.1);
    EXPECT_TRUE(prize.cards()->At(1)->revealed && prize.mascotHasCoins());
    prize.Continue();
    // The 15 coins from the milestones at 10 and 20 plus the prize of 50.
    WaitUntil([] { return Coins::Get().amount() == 65; });

    const auto& reminders = Find<SandboxNotifications>().GetTray().scheduled;
    ASSERT_EQ(reminders.size(), 1u);
    // The reminder is due at noon UTC, give or take two seconds.
    EXPECT_NEAR(reminders[0].fireTime % 86400, 12 * 3600, 2);

    Skip(12h);
    WaitUntil([] { return Quiz().quizOn(); });
    EXPECT_EQ(User().quizStep, 0);
    EXPECT_EQ(User().quizLifes, 3);
    EXPECT_FALSE(LocalSettings::Has("QUIZ_TODAY_ANSWERED"));
}

TEST_F(QuizTest, AnAnswerAcrossMidnightDoesNotCarryTheDayOver) {
    OpenQuiz();
    User().quizStep = 4;
    // One second before the daily change, so the answer's sequence ends in the new day. The step
    // must be 0 then, not 5.
    Skip(std::chrono::seconds(Utils::GetTiemoutToNextDaily(Utils::GetTimestamp()) - 1));
    Answer(0);
    Advance(2);
    EXPECT_EQ(User().quizStep, 0);
}

TEST_F(QuizTest, HoweverAMilestoneEndsItsLocksAreReleased) {
    OpenQuiz();
    const auto reach = [&](int step) {
        // Only the step is written, so the answer is the one that reaches the milestone and
        // triggers its reward.
        User().quizStep = step - 1;
        Quiz().QuestionAnswer(0);
    };
    const auto expectAt = [&](int step) {
        // Waits for all four locks, with a longer limit because a failed request has to time out
        // first.
        WaitUntil([] { return !IsAnythingLocked(); }, 60);
        EXPECT_EQ(User().quizStep, step);
    };
    reach(30);  // out of order: it counts, but pays nothing
    expectAt(30);
    EXPECT_EQ(OpenedPopup(), "");
    User().quizStep = 0;
    QuizTab::ReloadQuizStatic(false);
    Advance(0.5);

    reach(10);
    WaitForPopup("CoinsWonPopup");
    PressBack();
    expectAt(10);

    Server().Stop();
    // The second round has another connection error on screen already. The milestone must also be
    // given up when that popup is the one dismissed.
    for (const bool anotherIsUp : {false, true}) {
        if (anotherIsUp) ConnectionErrorPopup::Show({});
        reach(20);
        // The spinner is gone while the coins are still locked: the request has failed and the
        // sequence waits for the user.
        WaitUntil([] { return Coins::GlobalLock && !InfiniteLoading::IsVisible(); }, 60);
        ConnectionErrorPopup::Get().Hide(true);
        // Giving up takes the step back from 20 to 19, so the milestone can be reached again
        // below.
        expectAt(19);
    }
    Server().Restart();

    reach(20);
    WaitForPopup("CoinsWonPopup");
    // Another popup takes the place of the coin popup, which must end the sequence just as
    // collecting does.
    PopupSwitch::StaticOpen("AccountLockedPopup");
    expectAt(20);

    reach(30);
    WaitForPopup("QuizWinnerPopup");
    PressBack();
    expectAt(30);
}

TEST_F(QuizTest, AQuestionFallsBackToEnglishAndAMissingDifficultyIsAnError) {
    serverOptions.quiz = ParseJson(R"({"easy": [{"id": "q", "image": {"English": "a b&c"},
        "question": {"English": "Why?", "German": ""}, "correct": {"English": "Yes", "German": "Ja"},
        "incorrect": {"English": ["No", "Never", "Maybe", "Later"], "German": ["Nein"]}}]})")
                             .value();
    SetRemote("QuizSpritesURL", R"("{server}/{appVariant}/{imageName}")");
    OpenQuiz();
    // One correct and four incorrect answers are cut to four in all. In German there are only "Ja"
    // and "Nein", which makes two.
    EXPECT_EQ(Quiz().answers()->count(), 4);
    EXPECT_TRUE(Quiz().questionSprite().endsWith("/CSGO/a+b%26c"));
    Translator::SetLanguage(AppLanguage::German);
    FeaturePort::Get().RefreshTexts();
    // The German question is an empty string, which counts as missing and falls back to English.
    EXPECT_EQ(Quiz().questionText(), "Why?");
    EXPECT_EQ(Quiz().answers()->count(), 2);

    // The answer leads to step 10, after which a harder question is due that this set does not
    // have.
    User().quizStep = 9;
    Quiz().QuestionAnswer(0);
    WaitForPopup("CoinsWonPopup");
    CoinsWonPopup::Get().CollectButton();
    WaitUntil([] { return !IsAnythingLocked(); });
    EXPECT_TRUE(Quiz().loadingError() && !Quiz().quizOn());
}

TEST_F(QuizTest, QuestionsTakeTurnsByDayAndType) {
    SetQuestions({"a0", "b0", "a1", "a2", "b1", "a3"});
    SetRemote("QuizModuloDays", "2");
    SignIn();
    Translator::InitializeQuiz({});
    WaitUntil(&Translator::IsQuizInitialized);
    // Moves to an odd day of the year, whose questions are those at odd places within their type:
    // a1, a3 and b1.
    if (Utils::GetDateTime().date().dayOfYear() % 2 == 0) Skip(24h);
    const auto pick = [](const QStringList& excluded) { return Translator::GetQuestion("easy", excluded).value().id; };

    EXPECT_EQ(pick({"a1", "a3"}), "b1");
    // The type changes with every pick, so b1 returns each second time although nothing excludes a
    // repeat.
    for (int i = 0; i < 5; ++i) {
        EXPECT_THAT(pick({}), testing::AnyOf("a1", "a3"));
        EXPECT_EQ(pick({}), "b1");
    }
    // With today's questions all excluded, one of another day is taken. With everything excluded
    // there is still a question.
    EXPECT_EQ(pick({"a0", "a1", "a2", "a3", "b1"}), "b0");
    EXPECT_NE(pick({"a0", "a1", "a2", "a3", "b0", "b1"}), "");
    EXPECT_FALSE(Translator::GetQuestion("medium", {}) || Translator::GetQuestion("hard", {}));
}

TEST_F(QuizTest, TheCacheServesOnlyTheServersPresentSet) {
    // Atomic because the server runs the function on another thread than the test.
    std::atomic<int> calls = 0;
    std::atomic<bool> garbled = false;
    serverOptions.functions = {{"getQuizConfig", [&](server::Call& call) {
                                    ++calls;
                                    return garbled ? json::object{{"config", "AAAA"}} : server::GetQuizConfig(call);
                                }}};
    OpenQuiz();
    const auto callsOfAReload = [&] {
        // Lets calls that are still under way finish before the counter is reset.
        Advance(0.5);
        calls = 0;
        QuizTab::ReloadQuiz();
        Advance(0.5);
        return calls.load();
    };
    EXPECT_EQ(callsOfAReload(), 0);

    // Encrypted with the app's own key, so it can be read and is refused only because it is not
    // the server's present set. The one call replaces it, and the next reload needs none.
    Web::ProcessCache(kCacheKey, Utils::EncryptAES(R"({"easy": []})", Settings::Get().quizKey)->toUtf8());
    EXPECT_EQ(callsOfAReload(), 1);
    EXPECT_EQ(callsOfAReload(), 0);
    EXPECT_TRUE(Quiz().quizOn());

    Web::ProcessCache(kCacheKey, "broken");
    garbled = true;
    EXPECT_EQ(callsOfAReload(), 1);
    EXPECT_TRUE(Quiz().loadingError() && !Quiz().quizOn());
    // Neither the broken entry nor the unusable answer may stay in the cache.
    EXPECT_FALSE(Web::GetCache(kCacheKey, 1000));
    // The function refers to locals of this test, so the app is shut down while they still exist.
    Quit();
}

}  // namespace
