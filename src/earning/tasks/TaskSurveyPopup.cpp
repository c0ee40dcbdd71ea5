/*
 * Decides after a paid task whether to invite the user to a web survey. Open checks the conditions
 * from remote config and the user's record, and returns false at the first that fails, before
 * anything is changed. Once all hold, it prepares the text and the address, records the display
 * and shows the popup; SurveyButton later opens the address kept in m_SurveyUrl.
 */
#include "earning/tasks/TaskSurveyPopup.h"

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/records/Configs.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/web/Urls.h"
#include "platform/backend/Http.h"
#include "shell/device/Pages.h"
#include "store/cases/Cases.h"

namespace {

/// Null also while the case screen has no list yet.
const CaseConfig* FindCase(const QString& id) {
    const std::vector<CaseConfig>* cases = Cases::GetCasesConfig();
    if (!cases || id.isEmpty()) return nullptr;
    const auto found = std::ranges::find(*cases, id, [](const CaseConfig& each) { return each.logic.caseID; });
    // This points into the list that Cases holds, so it is for use at once and not for keeping.
    return found == cases->end() ? nullptr : &*found;
}

QString SurveyUrl(QString url, const UserNode::Data::LastTask& task) {
    const auto fill = [&url](const char* placeholder, const QString& value) {
        // Encoded, so that characters such as "&" in an offer's name do not split the address.
        url.replace(placeholder, UrlEncoded(value));
    };
    fill("{eventID}", task.id);
    fill("{coins}", QString::number(task.coins));
    fill("{provider}", task.prov);
    // At most seven significant digits and no trailing zeros: 0.5 becomes "$0.5" and 1234.56789
    // becomes "$1234.568", before the encoding.
    fill("{payout}", '$' + QString::number(task.payoutUSD, 'g', 7));
    fill("{offer}", task.offer);
    return url;
}

}  // namespace

bool TaskSurveyPopup::Open(const UserNode::Data::LastTask& task) {
    const auto config = RemoteConfig::GetObject<TaskSurveyConfig>("TaskSurveyConfig");
    UserNode::UserManaged* user = SessionManager::GetUserManaged();
    if (!instance || !config || !user) return false;
    if (!config->providers.contains(task.prov) || task.payoutUSD < config->minPayoutUSD) return false;
    // Widened before the subtraction, which could overflow an int for an extreme stored time.
    if (qint64(Utils::GetTimestamp()) - user->taskSurveyTimestamp < config->minInterval) return false;
    if (!config->languages.contains(LanguageName(Translator::GetLanguage()))) return false;
    if (RunState::Of<RunData>().m_DisplayCount >= config->maxPerSession) return false;
    const CaseConfig* prize = FindCase(config->rewardCaseID);
    // An empty rewardCaseID means a survey without a prize. A case that is named but not found
    // stops the survey, as its name and price could not be filled in.
    if (!config->rewardCaseID.isEmpty() && !prize) return false;

    const QString caseName = prize ? Translator::GetFromTranslations(prize->visuals.caseName) : QString();
    const QString casePrice = prize ? QString::number(prize->logic.price) : QString();
    instance->m_InfoText = Translator::Translate(config->infoText)
                               .replace("{taskCoins}", QString::number(task.coins))
                               .replace("{caseName}", caseName)
                               .replace("{rewardCoins}", casePrice);
    instance->m_SurveyUrl = SurveyUrl(config->surveyURL, task);

    // The display counts towards both limits even if the user never starts the survey.
    ++RunState::Of<RunData>().m_DisplayCount;
    user->taskSurveyTimestamp = Utils::GetTimestamp();
    SessionManager::SaveUserNode();
    // Qualified, because the static Open of this class hides the inherited one.
    instance->PopupController::Open();
    return true;
}

void TaskSurveyPopup::SurveyButton() const {
    Analytics::Report("taskSurveyStarted");
    Utils::OpenPage(Utils::ProcessURL(m_SurveyUrl), Translator::Translate(TTag::TASK_REVIEW_TITLE));
}
