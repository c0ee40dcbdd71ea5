/*
 * Carries out what follows a case win. RememberWin adds a raffle's id to the saved user record, or
 * stamps a won item with the user's id in the list that TradeableItems answers with.
 * OfferCaseReminder asks for notification permission first, and only a grant leads to a scheduled
 * reminder.
 */
#include "store/cases/CaseAftermath.h"

#include <QRandomGenerator>

#include "core/backend/RemoteConfig.h"
#include "core/records/CaseRules.h"
#include "core/records/Configs.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "shell/notifications/Notifications.h"
#include "store/items/TradeableItems.h"

namespace {

void JoinRaffle(const QString& id) {
    UserNode::UserManaged* user = SessionManager::GetUserManaged();
    // A raffle that is already listed is skipped, so the id is not added twice and nothing is
    // saved needlessly.
    if (!user || id.isEmpty() || user->participatedRaffles.contains(id)) return;
    user->participatedRaffles << id;
    SessionManager::SaveUserNode();
}

void MarkAsTaken(const Item& won) {
    // The URL is copied into the callback, so the answer does not depend on the caller's win still
    // existing.
    const auto mark = [url = won.spriteURL](bool, const TradeableItems::Items& items) {
        // The item is recognised by its picture's address, and only the first match is marked.
        const auto item = std::ranges::find(items, url, &Item::spriteURL);
        if (item != items.end()) (*item)->granted = SessionManager::GetUserID();
    };
    TradeableItems::GetAvailable({won.metadata}, {TradeableItems::instance, mark});
}

void ScheduleReminder(const CaseLogic& logic) {
    const auto reminders = RemoteConfig::GetObject<std::vector<NotificationConfig>>("CaseReminders");
    if (!reminders || reminders->empty()) return;
    // The upper bound is exclusive, so every index is valid, but the list must not be empty, which
    // the check above ensures.
    const NotificationConfig& text = (*reminders)[QRandomGenerator::global()->bounded(int(reminders->size()))];
    const LinkParams link{{"actionType", "OPEN_TAB"}, {"actionParam", "SkinsTab"}, {"caseId", logic.caseID}};
    // The case id in the name keeps the reminders of different cases apart.
    Notifications::ScheduleNotification("CaseReminder_" + logic.caseID, Translator::Translate(text.title),
                                        Translator::Translate(text.body), Translator::Translate(text.subtitle),
                                        logic.rewardedInterval, link);
}

}  // namespace

void RememberWin(const CaseWin& win) {
    if (win.raffle) JoinRaffle(win.raffle->id);
    if (IsItemReward(win.reward)) MarkAsTaken(win.item);
}

void OfferCaseReminder(const CaseConfig& config) {
    const QString reason = Translator::Translate(TTag::NOTIFICATION_PERMISSION_PRE_POPUP_REASON_CASE,
                                                 Utils::GetReadableTimeSpan(config.logic.rewardedInterval));
    const auto answered = [logic = config.logic](bool granted) {
        if (granted) ScheduleReminder(logic);
    };
    Notifications::RequestPermission({Notifications::instance, answered}, reason, config.visuals.caseImage);
}
