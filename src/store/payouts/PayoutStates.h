#pragma once

// The payout rules, applied to this edition, its configuration and the present time.

#include "core/records/PayoutRules.h"

namespace Utils {

bool IsPayoutItemEligibleForAppVariant(const Item& item);
/// kNeverExpires when its payout period has no end.
int GetPayoutExpireTimestamp(const Item& item);
PayoutState GetPayoutStatus(const Item& item);

/// The item in the local user record, or null. Each snapshot replaces it, with whatever was changed in it here.
Item* FindPayoutItem(const QString& payoutID);
int CountReadyPayouts();
int GetUserSuccessfullPayouts();

/// Empty for a card without such a page.
QString GetGiftcardRedeemURL(const QString& name);
/// An address as it is shown: without "https://" and "www.".
QString ShortAddress(QString url);

}  // namespace Utils
