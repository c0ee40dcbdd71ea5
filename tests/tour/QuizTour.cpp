/*
 * Plays the quiz from a wrong answer through an ad, later steps and the card prize, and once more
 * with the server stopped. The player's step is written straight into the session, so that a few
 * taps reach the steps worth a picture. Server draws are queued before the tap that leads to them.
 */
#include "earning/quiz/QuizTab.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/FullscreenImage.h"
#include "tests/tour/support/Tour.h"

TEST_P(Tour, Quiz) {
    // One starting life, so that a single wrong answer already leads to WatchButton.
    serverOptions.remoteConfig["QuizLivesInitial"] = 1;
    SignInWithGoogle();
    const auto nextQuestion = [&] { WaitUntil([] { return !TabSwitch::IsLocked; }); };
    Tap("QuizTabButton");
    Shot("quiz");
    Tap("Answer1");
    Shot("quiz-wrong", 0.55);
    Shot("quiz-lives", 2);
    Tap("WatchButton");
    WatchAd();
    Advance(3);

    // The step is set just before the answer, so Answer0 brings up CollectButton without nine or
    // nineteen answers before it.
    for (const int step : {9, 19}) {
        SessionManager::GetUserManaged()->quizStep = step;
        Tap("Answer0");
        Advance(2);
        Tap("CollectButton");
        nextQuestion();
    }
    while (!QuizTab::Get().zoomable()) QuizTab::Setup(QuizTab::Get().GetNextQuestion().value());
    Shot("quiz-picture", 4);
    Tap("QuestionPicture");
    WaitUntil(&FullscreenImage::IsVisible);
    FullscreenImage::Hide();
    Advance(1);

    SessionManager::GetUserManaged()->quizStep = 29;
    Server().QueueDraws({0.5, 0.999});
    Tap("Answer0");
    Shot("quiz-cards", 3);
    Tap("Card#1");
    Shot("quiz-prize", 2);
    Tap("QuizWinnerPopup/ContinueButton");
    Shot("quiz-done", 5);
    Tap("RecommendedTasks/openTabTile#1");
    WaitUntil([] { return TabSwitch::IsOpened("RaffleTab"); });
}

TEST_P(Tour, QuizWithoutServer) {
    SignIn();
    Server().Stop();
    Tap("QuizTabButton");
    WaitUntil([] { return QuizTab::Get().loadingError(); }, 60);
    Shot("quiz-error");
}
