#pragma once

#include "core/records/Quiz.h"
#include "earning/quiz/QuizTopBar.h"
#include "platform/runtime/ListModel.h"
#include "platform/runtime/Singleton.h"
#include "shell/home/HomeTile.h"
#include "shell/navigation/Tab.h"

struct QuizAnswer {
    int row = 0;  // row 0 is the right one
    QString answer;
    QString look;  // empty, "chosen", "correct" or "incorrect"
};
BOOST_DESCRIBE_STRUCT(QuizAnswer, (), (row, answer, look))

/// The daily quiz: thirty questions a day, a few lives, and a reward after every tenth right answer.
class QuizTab : public Tab, public Singleton<QuizTab> {
    VIEW_MODEL
public:
    QuizTab();

    static void ReloadQuizStatic(bool removeCache);
    /// Shows the question again, after a change of language.
    static void Refresh();
    static bool IsNewQuizAvailable();
    static int GetStep();
    static QString GetDifficulty(int step);
    static QString GetImageURL(const QuizQuestion& question);
    static void Setup(QuizQuestion question);

    /// Nothing when the set has no question of the present difficulty.
    std::optional<QuizQuestion> GetNextQuestion();
    const std::optional<QuizQuestion>& GetLatestQuestion() const { return m_LatestQuestion; }

    Q_INVOKABLE static void ReloadQuiz() { ReloadQuizStatic(false); }
    Q_INVOKABLE void ShowTimerHint();
    Q_INVOKABLE void QuestionSpriteButton();
    Q_INVOKABLE void QuestionAnswer(int index);

Q_SIGNALS:
    void questionShown();

protected:
    void OnShow() override { Load(); }
    void Update() override;

private:
    static constexpr auto m_TodayAnsweredQuestionsPrefsKey = "QUIZ_TODAY_ANSWERED";
    static constexpr auto m_TodayMistakenQuestionsPrefsKey = "QUIZ_TODAY_MISTAKEN";
    static constexpr int m_MistakenQuestionsRepeatCount = 5;

    /// Whether the step and the lives in the user record are those of an earlier day.
    static bool IsDayOver();
    void Load();
    void OnLoaded(bool success);
    void StartNewDay();
    Routine RunMidnightTimer(int startTime);
    void RefreshRecommendedActions();

    // QuizQuestions.cpp
    void PrepareNextQuestionsDic(const QString& takenId = {});
    void ShowNextQuestion();
    void DealAnswers(const QuizQuestion& question);

    // QuizAnswers.cpp
    Routine AnswerSequence(int row, QuizQuestion question);
    Routine ShowVerdict(int row);
    Routine MoveOn(QuizQuestion question, bool correct);
    void Paint(int row, const QString& look);
    void RecordAnswer(const QString& id, bool correct);
    void CallReportQuiz();
    void OnMilestonePaid(int progress, const json::object& answer);
    /// Hands the milestone's locks to the prize popup, or releases them.
    void EndMilestone();

    PROPERTY(bool, quizOn, m_QuizOn)
    PROPERTY(bool, quizOff, m_QuizOff)
    PROPERTY(bool, loading, m_QuizLoading)
    PROPERTY(bool, loadingError, m_QuizLoadingError)
    PROPERTY(QString, timerText, m_TimerOn)
    PROPERTY(int, lives, m_LifesText)
    PROPERTY(int, stage1Reward, m_Stage1Reward)
    PROPERTY(int, stage2Reward, m_Stage2Reward)
    CHILD(QuizTopBar, topBar, m_TopBar)

    PROPERTY(QString, questionText, m_QuestionText)
    PROPERTY(QString, questionSprite, m_QuestionSprite)
    PROPERTY(bool, zoomable, m_QuestionZoomIcon)
    /// In their order on the screen.
    LIST(RowList<QuizAnswer>, answers, m_Answers)
    // One of them is false between two questions, and tells how the last one leaves.
    PROPERTY(bool, isVisibleCorrect, m_IsVisibleCorrect, true)
    PROPERTY(bool, isVisibleWrong, m_IsVisibleWrong, true)

    PROPERTY(bool, hasRecommendedTasks, m_QuizRecommendedTasksLabel)
    LIST(ComponentList<HomeTile>, recommendedTasks, m_QuizRecommendedTasks)

    std::optional<QuizQuestion> m_LatestQuestion;
    OrderedMap<std::optional<QuizQuestion>> m_NextQuestionsDic{{"easy", {}}, {"medium", {}}, {"hard", {}}};
    QStringList m_TodayAnsweredQuestions;
    QStringList m_TodayMistakenQuestions;
    bool m_QuizReportResolved = false;
    std::optional<json::object> m_LatestQuizReward;
    bool m_InterstitialEnded = false;
    RoutineHandle m_MidnightTimer;
    RoutineHandle m_AnswerSequence;
};
