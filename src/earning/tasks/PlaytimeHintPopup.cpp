/*
 * Decides at a visit to Playtime whether the hint on usage access comes first. Show counts the
 * visit and saves it whether or not the hint is due; the callback then runs at once or waits in
 * m_Continue for the button.
 */
#include "earning/tasks/PlaytimeHintPopup.h"

#include "core/backend/RemoteConfig.h"
#include "core/records/Configs.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "platform/sdk/OfferwallSdks.h"

void PlaytimeHintPopup::Show(Action callback) {
    UserNode::UserManaged* user = SessionManager::GetUserManaged();
    if (!instance || !user) return callback();
    // Limited before adding, so the count stops at INT_MAX and does not overflow.
    user->playtimeVisits = std::min(user->playtimeVisits, INT_MAX - 1) + 1;

    const auto config = RemoteConfig::GetObject<PlaytimeHintConfig>("PlaytimeHintConfig");
    const bool lacksPermission = AdjoeSdk::Get().AreTermsAccepted() && !AdjoeSdk::Get().IsUsagePermissionGranted();
    // The present visit is already counted: with minPlaytimeVisits at 2, the third visit is the
    // first that can bring the hint.
    const bool isDue = lacksPermission && config && config->active &&
                       qint64(Utils::GetTimestamp()) - user->playtimeHintTimestamp >= config->minInterval &&
                       RunState::Of<RunData>().m_DisplayCount < config->maxPerSession &&
                       user->playtimeVisits > config->minPlaytimeVisits;
    if (isDue) user->playtimeHintTimestamp = Utils::GetTimestamp();
    SessionManager::SaveUserNode();
    if (!isDue) return callback();

    instance->m_InfoTextUp = Translator::Translate(config->infoTextUp);
    instance->m_InfoTextDown = Translator::Translate(config->infoTextDown);
    instance->m_Continue = std::move(callback);
    ++RunState::Of<RunData>().m_DisplayCount;
    instance->Open();
}

void PlaytimeHintPopup::ContinueButton() {
    // A press on a popup no longer open must not run the callback again.
    if (!IsOpened()) return;
    Close();
    m_Continue();
}
