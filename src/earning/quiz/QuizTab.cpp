/*
 * Runs the quiz through its day. Showing the tab loads the question set, and a successful load
 * starts the countdown, resets a stale day, restores the day's question ids and draws a question
 * if none is kept. When the countdown ends, the set is reloaded and the same path begins the next
 * day. Step, lives and day stamp live in the user record, the ids in local settings.
 */
#include "earning/quiz/QuizTab.h"

#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "platform/device/LocalSettings.h"
#include "shell/overlays/InfoToast.h"

namespace {

constexpr int kRecommendedTiles = 4;

QStringList ReadIds(const QString& key) {
    return LocalSettings::GetString(key).split(',', Qt::SkipEmptyParts);
}

}  // namespace

// The tiles are made once and hidden; RefreshRecommendedActions later fills them by position.
QuizTab::QuizTab() {
    for (int i = 0; i < kRecommendedTiles; ++i) m_QuizRecommendedTasks.Add().SetActive(false);
}

void QuizTab::ReloadQuizStatic(bool removeCache) {
    if (!instance) return;
    Translator::DeinitializeQuiz(removeCache);
    // Without this reset OnLoaded would keep the old question instead of drawing a new one.
    instance->m_LatestQuestion.reset();
    instance->Load();
}

bool QuizTab::IsNewQuizAvailable() {
    // The user check must come before IsDayOver, which uses the record without testing it.
    return instance && SessionManager::GetUserManaged() && (IsDayOver() || GetStep() == 0);
}

int QuizTab::GetStep() {
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    return user ? user->quizStep : 0;
}

// Needs a user. Calendar dates are compared, not elapsed hours: 23:59 to 00:01 is already another
// day.
bool QuizTab::IsDayOver() {
    const int stamp = SessionManager::GetUserManaged()->quizTimestamp;
    return Utils::TimestampToDateTime(stamp).date() != Utils::GetDateTime().date();
}

void QuizTab::ShowTimerHint() {
    InfoToast::Inform(Translator::Translate(TTag::QUIZ_TIMER_HINT, *m_TimerOn));
}

// Copies the lives on each update, so changes made elsewhere, as by QuizLifesPopup, appear without
// a signal.
void QuizTab::Update() {
    m_QuizRecommendedTasksLabel = std::ranges::any_of(m_QuizRecommendedTasks.Items(), &HomeTile::IsActive);
    if (const UserNode::UserManaged* user = SessionManager::GetUserManaged()) m_LifesText = user->quizLifes;
}

void QuizTab::Load() {
    if (!SessionManager::GetUserManaged()) return;
    // A set that is already initialized keeps its current view while loading runs.
    if (!Translator::IsQuizInitialized()) {
        m_QuizOn = false;
        m_QuizOff = false;
    }
    m_QuizLoading = true;
    m_QuizLoadingError = false;
    Translator::InitializeQuiz({this, &QuizTab::OnLoaded});
}

void QuizTab::OnLoaded(bool success) {
    // The tab may have been hidden or the user gone by the time the load ends. The next OnShow
    // loads again.
    if (!IsShown() || !SessionManager::GetUserManaged()) return;
    m_QuizLoading = false;
    m_QuizLoadingError = !success;
    if (!success) return;

    // This runs after every load, so the earlier countdown is stopped to keep a single one alive.
    m_MidnightTimer.Stop();
    m_MidnightTimer = StartWhileShown(RunMidnightTimer(Utils::GetTimestamp()));
    // Must precede reading the ids, which a new day deletes, and drawing a question, which depends
    // on the step and those ids.
    if (IsDayOver()) StartNewDay();
    m_TodayAnsweredQuestions = ReadIds(m_TodayAnsweredQuestionsPrefsKey);
    m_TodayMistakenQuestions = ReadIds(m_TodayMistakenQuestionsPrefsKey);
    if (!m_LatestQuestion) ShowNextQuestion();

    m_Stage1Reward = Utils::GetConfigValue("QuizStage1Reward", 5);
    m_Stage2Reward = Utils::GetConfigValue("QuizStage2Reward", 5);
    RefreshRecommendedActions();
}

void QuizTab::StartNewDay() {
    m_LatestQuestion.reset();
    LocalSettings::Remove(m_TodayAnsweredQuestionsPrefsKey);
    LocalSettings::Remove(m_TodayMistakenQuestionsPrefsKey);

    UserNode::UserManaged& user = *SessionManager::GetUserManaged();
    user.quizTimestamp = Utils::GetTimestamp();
    user.quizStep = 0;
    // Lives are set, not added, so leftovers do not carry over to the new day.
    user.quizLifes = int(RemoteConfig::GetLong("QuizLivesInitial", 2));
    SessionManager::SaveUserNode();
}

Routine QuizTab::RunMidnightTimer(int startTime) {
    // The same start time is passed every second, and the loop ends only when the time left turns
    // negative; zero is still displayed.
    for (int left = 0; (left = Utils::GetTiemoutToNextDaily(startTime)) >= 0;) {
        m_TimerOn = Utils::GetReadableTimeSpan(left, true);
        co_await Seconds(1);
    }
    // An answer that is being judged belongs to the day that ends.
    co_await Until([this] { return !m_AnswerSequence.IsRunning(); });
    ReloadQuizStatic(false);
}

// Action i belongs to tile i. If the second of three has an unknown type, tiles 0 and 2 are set up
// and tile 1 stays hidden; nothing moves up.
void QuizTab::RefreshRecommendedActions() {
    const auto actions = RemoteConfig::GetObject<std::vector<ActionConfig>>("QuizRecommendedActions");
    for (size_t i = 0; HomeTile * tile : m_QuizRecommendedTasks.Items()) {
        tile->SetActive(false);
        if (actions && i < actions->size() && HomeTile::ParseType((*actions)[i].type))
            tile->Setup((*actions)[i], "QuizTab");
        ++i;
    }
}
