/*
 * Schedules notifications about won items: one ahead of the expiry of a ready payout, and one
 * after a trade lock ends. Their ids are built from the payout id, so that a later call can cancel
 * them. Expiry reminders are redone for all payouts of the session at once, trade lock reminders
 * item by item. ResetPayoutReminders cancels both for one item and then redoes the expiry ones, so
 * the session should show the item's new state before it is called.
 */
#include "store/payouts/PayoutReminders.h"

#include <QRandomGenerator>

#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "shell/notifications/Notifications.h"
#include "store/payouts/PayoutStates.h"

namespace Utils {
namespace {

/// Many trade locks end at the same moment, and their owners should not all come back at once.
constexpr int kSpreadMinutes = 150;

QString ExpirationId(const QString& payoutID) {
    return "PayoutExpiration_" + payoutID;
}

QString TradeLockId(const QString& payoutID) {
    return "TradeLockReminder_" + payoutID;
}

// A time that has passed gives 0 and one too far off gives INT_MAX, so the cast to int cannot
// overflow.
int SecondsUntil(qint64 time) {
    return int(std::clamp<qint64>(time - GetTimestamp(), 0, INT_MAX));
}

}  // namespace

void SchedulePayoutExpirationNotifications() {
    const auto* data = SessionManager::GetData();
    if (!data) return;
    const auto texts = RemoteConfig::GetObject<NotificationConfig>("PayoutExpirationReminder");
    const int hours = int(RemoteConfig::GetLong("PayoutExpirationReminderHours", 3));

    for (const auto& [payoutID, item] : data->payouts) {
        // Cancelled before the checks, so that an item that is no longer ready loses its old
        // reminder too.
        Notifications::CancelNotification(ExpirationId(payoutID), false);
        if (!texts || GetPayoutStatus(item) != PayoutState::READY_TO_PAYOUT) continue;
        // With 10 hours to the expiry and 3 hours' notice the wait is 7 hours, or 25200 seconds.
        // With 2 hours left it is 0, and no reminder is set.
        const int wait = SecondsUntil(GetPayoutExpireTimestamp(item) - qint64(hours) * 3600);
        if (wait == 0) continue;
        Notifications::ScheduleNotification(ExpirationId(payoutID), Translator::Translate(texts->title),
                                            Fill(Translator::Translate(texts->body), item.name, hours),
                                            Translator::Translate(texts->subtitle), wait);
    }
}

void UpdateTradeLockReminder(const QString& payoutID, const Item& item) {
    if (GetTimestamp() >= item.tradeLockEnd) return Notifications::CancelNotification(TradeLockId(payoutID), false);
    const auto texts = RemoteConfig::GetObject<NotificationConfig>("TradeLockReminder");
    if (!texts) return;

    const auto named = [&](const RemoteTranslation& text) { return Fill(Translator::Translate(text), item.name); };
    // The draw is from 0 to 149, so the reminder comes at most 149 minutes after the lock's end; a
    // draw of 90 adds 5400 seconds.
    const qint64 due = qint64(item.tradeLockEnd) + 60 * QRandomGenerator::global()->bounded(kSpreadMinutes);
    Notifications::ScheduleNotification(TradeLockId(payoutID), named(texts->title), named(texts->body),
                                        named(texts->subtitle), SecondsUntil(due));
}

void ResetPayoutReminders(const QString& payoutID) {
    Notifications::CancelNotification(TradeLockId(payoutID));
    Notifications::CancelNotification(ExpirationId(payoutID));
    SchedulePayoutExpirationNotifications();
}

}  // namespace Utils
