#pragma once

#include "core/records/Prizes.h"

namespace Utils {

/// Leaves a reminder for exactly those items that can be paid out now, a few hours before each expires.
void SchedulePayoutExpirationNotifications();
/// Sets the reminder for the end of the item's trade lock, or cancels it when that is over.
void UpdateTradeLockReminder(const QString& payoutID, const Item& item);
/// After the item was paid out or sold.
void ResetPayoutReminders(const QString& payoutID);

}  // namespace Utils
