#include "earning/tasks/TaskSurveyPopup.h"

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/records/CaseConfig.h"
#include "core/records/Configs.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/web/Urls.h"
#include "platform/backend/Http.h"
#include "shell/FeaturePort.h"
#include "shell/device/Pages.h"

namespace {

QString SurveyUrl(QString url, const UserNode::Data::LastTask& task) {
    const auto fill = [&url](const char* placeholder, const QString& value) {
        url.replace(placeholder, UrlEncoded(value));
    };
    fill("{eventID}", task.id);
    fill("{coins}", QString::number(task.coins));
    fill("{provider}", task.prov);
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
    if (qint64(Utils::GetTimestamp()) - user->taskSurveyTimestamp < config->minInterval) return false;
    if (!config->languages.contains(LanguageName(Translator::GetLanguage()))) return false;
    if (instance->m_DisplayCount >= config->maxPerSession) return false;

    QString caseName;
    QString casePrice;
    if (!config->rewardCaseID.isEmpty()) {
        const auto cases = FeaturePort::Get().GetCases();
        const auto prize =
            std::ranges::find(cases, config->rewardCaseID, [](const CaseConfig& each) { return each.logic.caseID; });
        if (prize == cases.end()) return false;
        caseName = Translator::GetFromTranslations(prize->visuals.caseName);
        casePrice = QString::number(prize->logic.price);
    }
    instance->m_InfoText = Translator::Translate(config->infoText)
                               .replace("{taskCoins}", QString::number(task.coins))
                               .replace("{caseName}", caseName)
                               .replace("{rewardCoins}", casePrice);
    instance->m_SurveyUrl = SurveyUrl(config->surveyURL, task);

    ++instance->m_DisplayCount;
    user->taskSurveyTimestamp = Utils::GetTimestamp();
    SessionManager::SaveUserNode();
    instance->PopupController::Open();
    return true;
}

void TaskSurveyPopup::SurveyButton() const {
    Analytics::Report("taskSurveyStarted");
    Utils::OpenPage(Utils::ProcessURL(m_SurveyUrl), Translator::Translate(TTag::TASK_REVIEW_TITLE));
}
