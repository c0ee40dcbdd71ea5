// What follows a tap on an answer: the verdict, the milestones, and the way to the next question.

#include <QRandomGenerator>

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Languages.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/web/Web.h"
#include "earning/ads/Ads.h"
#include "earning/quiz/QuizLifesPopup.h"
#include "earning/quiz/QuizTab.h"
#include "earning/quiz/QuizWinnerPopup.h"
#include "platform/device/Audio.h"
#include "platform/device/LocalSettings.h"
#include "shell/FeaturePort.h"
#include "shell/device/Vibration.h"
#include "shell/hints/ReviewPrompt.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/notifications/Notifications.h"
#include "shell/overlays/ServerCall.h"
#include "shell/widgets/CoinsWonPopup.h"

namespace {

// The record outlasts the main scene, and so every answer sequence.
UserNode::UserManaged& User() {
    // Needs a user record. QuestionAnswer checks for one before it starts a sequence.
    return *SessionManager::GetUserManaged();
}

void PassMilestone() {
    ++User().quizStep;
    SessionManager::SaveUserNode();
}

// Picks one configured reminder at random. If GetTiemoutToNextDaily gives 18000 and the hour is
// 12, the delay is 18000 + 43200 = 61200 seconds. A negative hour moves the reminder ahead of the
// day change, and the clamp keeps the product of hours and seconds within an int.
void ScheduleReminder(bool permitted) {
    const auto reminders = RemoteConfig::GetObject<std::vector<NotificationConfig>>("QuizReminders");
    if (!permitted || !reminders || reminders->empty()) return;

    const NotificationConfig& reminder = (*reminders)[QRandomGenerator::global()->bounded(int(reminders->size()))];
    const int hour = int(std::clamp<qint64>(RemoteConfig::GetLong("QuizReminderTime", 12), -24, 24 * 365));
    Notifications::ScheduleNotification("QuizReminder", Translator::Translate(reminder.title),
                                        Translator::Translate(reminder.body), {},
                                        Utils::GetTiemoutToNextDaily(Utils::GetTimestamp()) + hour * 3600,
                                        {{"actionType", "OPEN_TAB"}, {"actionParam", "QuizTab"}});
}

// The server may send a prize as a number or as text, and both end up as text.
QString PrizeText(const json::object& answer, std::string_view key) {
    const auto coins = TryField<int>(answer, key);
    return coins ? QString::number(*coins) : Field<QString>(answer, key);
}

}  // namespace

void QuizTab::QuestionAnswer(int index) {
    if (!SessionManager::GetUserManaged() || !m_LatestQuestion || !m_QuizOn) return;
    if (User().quizLifes <= 0) return QuizLifesPopup::Setup();
    // A second tap during a running sequence is dropped. The sequence gets its own copy of the
    // question, which it still needs after m_LatestQuestion has moved on.
    if (!TabSwitch::IsLocked && !m_AnswerSequence.IsRunning())
        m_AnswerSequence = Start(AnswerSequence(index, *m_LatestQuestion));
}

// Row 0 is the correct answer. The tab lock is held from the first highlight until the next
// question is in view, so each wait in between must come to an end.
Routine QuizTab::AnswerSequence(int row, QuizQuestion question) {
    TabSwitch::IsLocked.Set(this, true);
    const bool correct = row == 0;
    co_await ShowVerdict(row);

    // The last step of a milestone is not raised here but in PassMilestone, after the server has
    // answered. If a milestone had 5 steps, steps 4 and 9 would take this branch.
    if (correct && GetStep() % kQuizStepsPerMilestone == kQuizStepsPerMilestone - 1) {
        CallReportQuiz();
        co_await Until([this] { return m_QuizReportResolved; });
    } else {
        if (correct) ++User().quizStep;
        // The popup opens at the moment the last life goes. Later taps reach it through
        // QuestionAnswer.
        if (!correct && --User().quizLifes == 0) QuizLifesPopup::Setup();
        co_await Seconds(1);
    }
    RecordAnswer(question.id, correct);
    co_await MoveOn(question, correct);
    TabSwitch::IsLocked.Set(this, false);
}

Routine QuizTab::ShowVerdict(int row) {
    Paint(row, "chosen");
    co_await Seconds(0.5);

    const bool correct = row == 0;
    Audio::Get().Play(correct ? "correct" : "wrong");
    Utils::VibrateFeedback(correct);
    // Goes from the verdict to the chosen look and back, so the row is left showing the verdict.
    for (int blink = 0; blink < 3; ++blink) {
        Paint(row, blink == 1 ? "chosen" : correct ? "correct" : "incorrect");
        co_await Seconds(0.1);
    }
}

// Matches the row number stored in the answer, not its place in the list, so the answers may be
// shown in another order.
void QuizTab::Paint(int row, const QString& look) {
    std::vector<QuizAnswer> answers = m_Answers.Rows();
    for (QuizAnswer& answer : answers) {
        if (answer.row == row) answer.look = look;
    }
    m_Answers.Set(std::move(answers));
}

void QuizTab::RecordAnswer(const QString& id, bool correct) {
    if (correct) {
        m_TodayAnsweredQuestions << id;
        LocalSettings::SetString(m_TodayAnsweredQuestionsPrefsKey, m_TodayAnsweredQuestions.join(','));
        Notifications::RequestPermission({this, &ScheduleReminder},
                                         Translator::Translate(TTag::NOTIFICATION_PERMISSION_PRE_POPUP_REASON_QUIZ));
    } else {
        m_TodayMistakenQuestions << id;
        // Each call adds one id, so dropping one is enough to keep the limit. With a limit of 3, a
        // fourth mistake pushes out the oldest.
        if (m_TodayMistakenQuestions.size() > m_MistakenQuestionsRepeatCount) m_TodayMistakenQuestions.removeFirst();
        LocalSettings::SetString(m_TodayMistakenQuestionsPrefsKey, m_TodayMistakenQuestions.join(','));
    }

    // A stamp from after midnight would carry yesterday's step into the new day.
    if (!IsDayOver()) User().quizTimestamp = Utils::GetTimestamp();
    SessionManager::SaveUserNode();
    Analytics::Report(correct ? "quizAnswerCorrect" : "quizAnswerWrong",
                      {{"id", id}, {"lang", LanguageName(Translator::GetLanguage())}});
}

// Changes the question while it is hidden. The step was raised before this point, so a 3 in
// QuizInterstitials means an ad after the correct answer that brought the step to 3.
Routine QuizTab::MoveOn(QuizQuestion question, bool correct) {
    Property<bool>& isVisible = correct ? m_IsVisibleCorrect : m_IsVisibleWrong;
    isVisible = false;
    co_await Seconds(0.25);
    Web::Unload(GetImageURL(question));

    const auto adSteps = RemoteConfig::GetObject<QList<int>>("QuizInterstitials");
    if (correct && adSteps && adSteps->contains(GetStep())) {
        // Must be cleared before the call, since ShowInterstitial may answer before it returns.
        // Clearing it afterwards would erase that answer and leave the wait below without an end.
        m_InterstitialEnded = false;
        Ads::ShowInterstitial("Quiz", {this, [this](bool) { m_InterstitialEnded = true; }});
        co_await Until([this] { return m_InterstitialEnded; });
    }
    ShowNextQuestion();
    isVisible = true;
    co_await Seconds(0.25);
}

// AnswerSequence waits for m_QuizReportResolved, so each outcome has to set it in the end, or the
// tab would stay locked.
void QuizTab::CallReportQuiz() {
    QuizWinnerPopup::SetMilestoneLocks(true);
    m_QuizReportResolved = false;

    // Milestones count from 1: with 5 steps each, step 4 gives 4 / 5 + 1 = 1 and step 9 gives 2.
    const int progress = GetStep() / kQuizStepsPerMilestone + 1;
    const auto refused = [this](const QString& tag) {
        // This refusal still moves the user past the milestone, without a reward. Any other leaves
        // the step as it was, so the next correct answer reports the same milestone again.
        if (tag == "QUIZ_WRONG_STEP_ERROR") {
            PassMilestone();
            m_LatestQuizReward.reset();
        }
        m_QuizReportResolved = true;
    };
    ServerCall{.function = "reportQuizV2",
               .arguments = {{"progress", progress}},
               .onSuccess = {this, std::bind_front(&QuizTab::OnMilestonePaid, this, progress)},
               .onError = {this, refused},
               .onGiveUp = {this, [this] { m_QuizReportResolved = true; }}}
        .Send();
}

// The step is saved before any popup opens, so a paid milestone counts even if its popup is never
// collected. The last milestone skips the coins popup and keeps its answer for EndMilestone.
void QuizTab::OnMilestonePaid(int progress, const json::object& answer) {
    PassMilestone();
    if (progress == kQuizMilestones) {
        m_LatestQuizReward = answer;
        m_QuizReportResolved = true;
        return;
    }
    const auto collect = [progress] {
        PopupSwitch::StaticClose("CoinsWonPopup");
        Analytics::Report("quizStepPassed" + QString::number(progress));
        // The review prompt is kept for users who have had at least one successful payout.
        if (FeaturePort::Get().CountSuccessfulPayouts() > 0) Utils::TryToShowReviewDialog("afterPayoutQuiz");
    };
    // The quiz moves on only when the popup runs the second callback, so the next question does
    // not appear behind it.
    CoinsWonPopup::Setup("Quiz", PrizeText(answer, "acquiredReward").toInt(), {this, collect},
                         {this, [this] { m_QuizReportResolved = true; }});
}

// Lifts the milestone locks unless the quiz is complete and its final reward is at hand. That
// reward is taken out as it is read, so the winner popup opens once for it.
void QuizTab::EndMilestone() {
    if (GetStep() < kQuizSteps || !m_LatestQuizReward) return QuizWinnerPopup::SetMilestoneLocks(false);
    const json::object answer = *std::exchange(m_LatestQuizReward, std::nullopt);
    QuizWinnerPopup::Setup(PrizeText(answer, "acquiredReward"), PrizeText(answer, "otherReward1"),
                           PrizeText(answer, "otherReward2"), PrizeText(answer, "otherReward3"));
}
