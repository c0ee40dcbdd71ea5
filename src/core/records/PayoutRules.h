#pragma once

// What may be done with a won item, and when. The app and the server judge by these same functions.

#include <functional>

#include "core/records/AppVariant.h"
#include "core/records/Configs.h"
#include "core/records/Prizes.h"

enum class PayoutState { TRADE_LOCK = 0, READY_TO_PAYOUT = 1, PAYED_OUT = 2, EXPIRED = 3, NONE = 4, VERIFICATION = 5 };

constexpr int kNeverExpires = 2147483647;
/// What "PayoutRetryTimeout" is when remote config does not say.
constexpr int kDefaultPayoutRetryTimeout = 21600;
/// What "GamepassCreatorEarningsRate" is when the server config has no usable one.
constexpr float kDefaultEarningsRate = 0.7f;

/// The seconds that an item waits for its payout. 0 or less is forever.
struct PayoutPeriods {
    int items = 0;
    int giftcards = 0;
    int robux = 0;
    int extended = 0;  // counted from the day that the user's own account could not trade

    /// `read` answers a key of the server config, or 0.
    static PayoutPeriods From(const std::function<int(const char* key)>& read);
};

inline bool IsGiftcard(const Item& item) {
    return item.payoutType == "giftcard";
}
inline bool IsRobux(const Item& item) {
    return item.payoutType == "robux";
}
inline bool IsSkin(const Item& item) {
    return !IsGiftcard(item) && !IsRobux(item);
}
inline bool AwaitsVerification(const Item& item) {
    return item.locked && !item.lockVerified;
}

bool IsEligibleFor(const Item& item, AppVariant edition);
int ExpiryOf(const Item& item, const PayoutPeriods& periods);
PayoutState StateOf(const Item& item, AppVariant edition, const PayoutPeriods& periods, int now);

/// The seconds until a skin's trade offer may be sent again; 0 when it may now.
int RetryWaitOf(const Item& item, int retryTimeout, int now);

/// The coins offered instead of a skin in that state; 0 when it cannot be sold.
int SellPriceOf(const Item& item, PayoutState state, const std::optional<SkinsResalesConfig>& config);

/// The 400 of "400 Robux".
std::optional<int> RobuxAmountOf(const Item& item);

/// The lowest price of a game pass at which its creator, who keeps `earningsRate` of it, gets `amount` Robux.
int GamepassPriceFor(int amount, float earningsRate);
