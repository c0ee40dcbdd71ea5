/*
 * Applies the shared payout rules with the app variant, the configured periods and the current
 * time, and finds or counts the payouts in the local user record. Nothing is cached here:
 * configuration and clock are read again for each call, so the answer for an unchanged item can
 * differ from one call to the next. Without a user record the counts are 0 and the lookup gives
 * null.
 */
#include "store/payouts/PayoutStates.h"

#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/session/SessionManager.h"
#include "core/util/Clock.h"
#include "core/util/Scenes.h"

namespace Utils {
namespace {

PayoutPeriods Periods() {
    return PayoutPeriods::From([](const char* key) { return GetConfigValue<int>(key, 0); });
}

template <class Condition>
int CountPayouts(const Condition& holds) {
    const auto* data = SessionManager::GetData();
    return data ? int(std::ranges::count_if(data->payouts, holds, &OrderedMap<Item>::Entry::second)) : 0;
}

}  // namespace

bool IsPayoutItemEligibleForAppVariant(const Item& item) {
    return IsEligibleFor(item, GetAppVariant());
}

int GetPayoutExpireTimestamp(const Item& item) {
    return ExpiryOf(item, Periods());
}

PayoutState GetPayoutStatus(const Item& item) {
    return StateOf(item, GetAppVariant(), Periods(), GetTimestamp());
}

Item* FindPayoutItem(const QString& payoutID) {
    auto* data = SessionManager::GetData();
    return data ? data->payouts.find(payoutID) : nullptr;
}

// Variant, periods and time are read once, when the lambda is built, so the whole count is judged
// at a single moment.
int CountReadyPayouts() {
    return CountPayouts([edition = GetAppVariant(), periods = Periods(), now = GetTimestamp()](const Item& item) {
        return StateOf(item, edition, periods, now) == PayoutState::READY_TO_PAYOUT;
    });
}

// With the defaults, a payout that is neither accepted nor cancelled counts once it is older than
// 900 seconds and younger than 7 days (604800 seconds), both bounds excluded. An accepted one
// counts at any age.
int GetUserSuccessfullPayouts() {
    const double oldest = double(RemoteConfig::GetLong("SuccessfullPayoutMaxPeriodDays", 7)) * 86400;
    const qint64 youngest = RemoteConfig::GetLong("SuccessfullPayoutMinPeriodSeconds", 900);
    return CountPayouts([&](const Item& item) {
        const qint64 age = qint64(GetTimestamp()) - item.payoutTimestamp;
        const bool hasStood = item.payoutTimestamp > 0 && !item.payoutCancelled && age > youngest && age < oldest;
        return IsPayoutItemEligibleForAppVariant(item) && (item.payoutAccepted || hasStood);
    });
}

QString GetGiftcardRedeemURL(const QString& name) {
    if (!name.contains("robux", Qt::CaseInsensitive)) return "";
    return RemoteConfig::GetString("RobloxGiftcardRedeemURL", "https://www.roblox.com/redeem");
}

QString ShortAddress(QString url) {
    return url.remove("https://").remove("www.");
}

}  // namespace Utils
