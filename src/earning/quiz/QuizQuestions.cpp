// The quiz tab's questions: which comes next, and how it is shown.

#include <QUrl>

#include "core/backend/RemoteConfig.h"
#include "core/text/Languages.h"
#include "core/text/Translator.h"
#include "core/util/Random.h"
#include "core/util/Scenes.h"
#include "core/web/Pictures.h"
#include "core/web/Web.h"
#include "earning/quiz/QuizTab.h"
#include "shell/overlays/FullscreenImage.h"

namespace {

constexpr int kWrongAnswers = 3;
constexpr int kPictureCacheSeconds = 600;

// An empty or absent text in the chosen language falls back to English; if that is absent too, the
// result is an empty T.
template <class T>
T InChosenLanguage(const OrderedMap<T>& texts) {
    const T own = texts.value(LanguageName(Translator::GetLanguage()));
    return own.isEmpty() ? texts.value("English") : own;
}

// Fetches the picture before its question is due. The callback only logs, so a failed load changes
// nothing in the tab.
void PreloadPicture(const QuizQuestion& question) {
    const QString url = QuizTab::GetImageURL(question);
    const auto loaded = [id = question.id, url](bool ok, auto&&...) {
        if (ok) qInfo().noquote() << "[Quiz] Preloaded sprite for question (" + id + "):" << url;
    };
    Web::LoadSprite(url, kPictureCacheSeconds, {QuizTab::instance, loaded});
}

}  // namespace

// Integer division picks the level: with ten steps to a milestone, steps 0 to 9 are easy, 10 to 19
// medium, and later ones hard.
QString QuizTab::GetDifficulty(int step) {
    switch (step / kQuizStepsPerMilestone) {
        case 0: return "easy";
        case 1: return "medium";
        default: return "hard";
    }
}

QString QuizTab::GetImageURL(const QuizQuestion& question) {
    const QString name = InChosenLanguage(question.image);
    if (const QString builtIn = BuiltInPictureUrl("Quiz/" + name); !builtIn.isEmpty()) return builtIn;
    // Spaces are kept from encoding and then turned into plus signs, while a real plus is already
    // %2B by then: "red car+" becomes "red+car%2B".
    return RemoteConfig::GetString("QuizSpritesURL", "resources://Quiz/{imageName}")
        .replace("{appVariant}", Utils::GetAppVariantName())
        .replace("{imageName}", QUrl::toPercentEncoding(name, " ").replace(' ', '+'));
}

// Takes the prepared question out of its slot and refills the slot for the next call. The
// reference stays good during the refill because all three difficulties are keys of the map from
// the start.
std::optional<QuizQuestion> QuizTab::GetNextQuestion() {
    std::optional<QuizQuestion>& slot = m_NextQuestionsDic[GetDifficulty(GetStep())];
    if (!slot) PrepareNextQuestionsDic();
    const auto question = std::exchange(slot, std::nullopt);
    // The taken question is in no slot now and is not yet the latest one, so its id must be passed
    // on or it could be drawn again at once.
    PrepareNextQuestionsDic(question ? question->id : QString());
    return question;
}

void QuizTab::PrepareNextQuestionsDic(const QString& takenId) {
    // Covers this step and the following one, so at step 9 the first medium question is readied
    // beside the easy one. Mostly both names are equal, and the second pass skips the slot that
    // the first has filled.
    for (const QString& difficulty : {GetDifficulty(GetStep()), GetDifficulty(std::min(GetStep(), kQuizSteps) + 1)}) {
        std::optional<QuizQuestion>& slot = m_NextQuestionsDic[difficulty];
        if (slot) continue;

        // Rebuilt on each pass, so the second draw also excludes what the first has just put in a
        // slot.
        QStringList excluded = m_TodayAnsweredQuestions;
        if (!takenId.isEmpty()) excluded << takenId;
        if (m_LatestQuestion) excluded << m_LatestQuestion->id;
        for (const auto& [key, prepared] : m_NextQuestionsDic) {
            if (prepared) excluded << prepared->id;
        }
        slot = Translator::GetQuestion(difficulty, excluded);
        if (slot) PreloadPicture(*slot);
    }
}

void QuizTab::ShowNextQuestion() {
    if (const auto question = GetNextQuestion()) return Setup(*question);
    // With no latest question, the next successful load tries to draw one again.
    m_LatestQuestion.reset();
    m_QuizOn = false;
    m_QuizOff = false;
    m_QuizLoadingError = true;
    // Needed on the failing path too, since the milestone's locks would otherwise stay set.
    EndMilestone();
}

void QuizTab::Refresh() {
    if (instance && instance->m_LatestQuestion) Setup(*instance->m_LatestQuestion);
}

// The question comes by value because Refresh passes the tab's own latest question, which is
// overwritten below.
void QuizTab::Setup(QuizQuestion question) {
    if (!instance) return;
    QuizTab& tab = *instance;
    tab.m_QuestionText = InChosenLanguage(question.question);
    tab.m_QuestionSprite = GetImageURL(question);
    const auto zoomableTypes = RemoteConfig::GetObject<QStringList>("QuizImagesFullscreenTypes");
    tab.m_QuestionZoomIcon = zoomableTypes && zoomableTypes->contains(question.type);
    tab.DealAnswers(question);
    tab.m_LatestQuestion = std::move(question);

    // Judged by the step, not by the question: once all steps are done the closing view shows,
    // though a question has been set up.
    tab.m_QuizOn = GetStep() < kQuizSteps;
    tab.m_QuizOff = !tab.m_QuizOn;
    Q_EMIT tab.questionShown();
    tab.EndMilestone();
}

// Numbers the answers before shuffling, so row 0 stays the right one wherever it lands on the
// screen. Wrong ones are a random three with rows 1 to 3; a question with fewer gives fewer rows.
void QuizTab::DealAnswers(const QuizQuestion& question) {
    QStringList wrong = InChosenLanguage(question.incorrect);
    std::vector<QuizAnswer> answers{{0, InChosenLanguage(question.correct)}};
    for (const QString& text : Utils::Shuffle(wrong).mid(0, kWrongAnswers))
        answers.push_back({int(answers.size()), text});
    m_Answers.Set(Utils::Shuffle(answers));
}

void QuizTab::QuestionSpriteButton() {
    if (m_QuestionZoomIcon) FullscreenImage::Show(m_QuestionSprite);
}
