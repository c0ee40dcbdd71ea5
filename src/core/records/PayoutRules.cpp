/*
 * Decides what may become of a won item: which edition pays it out, when it expires, what it
 * resells for and what a game pass must cost. StateOf joins the eligibility, payout, expiry and
 * lock checks into one state, which SellPriceOf takes as input. The functions keep no state and
 * get the time as an argument.
 */
#include "core/records/PayoutRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int ClampToInt(int64_t value) {
    return int(std::clamp<int64_t>(value, 0, INT_MAX));
}

// Summed in 64 bits and held at the largest int, which equals kNeverExpires.
int PeriodEnd(int start, int period) {
    return period > 0 ? ClampToInt(int64_t(start) + period) : kNeverExpires;
}

}  // namespace

PayoutPeriods PayoutPeriods::From(const std::function<int(const char*)>& read) {
    return {.items = read("ItemsExpirationTime"),
            .giftcards = read("GiftcardsExpirationTime"),
            .robux = read("RobuxExpirationTime"),
            .extended = read("ItemsExpirationTimeExtended")};
}

bool IsEligibleFor(const Item& item, AppVariant edition) {
    const QString type = item.payoutType.toLower();
    const bool robux = edition == AppVariant::Roblox;
    // A gift card's edition is told by its name alone; one that names neither fits no edition.
    if (type == "giftcard") return item.name.contains(robux ? "robux" : "steam", Qt::CaseInsensitive);
    return robux ? type == "robux" : type.isEmpty() || type == "steam";
}

int ExpiryOf(const Item& item, const PayoutPeriods& periods) {
    // This date replaces the others, even when they are later.
    if (item.userTradeLockTs > 0) return PeriodEnd(item.userTradeLockTs, periods.extended);

    const QString type = item.payoutType.toLower();
    const int period = type == "giftcard" ? periods.giftcards : type == "robux" ? periods.robux : periods.items;
    // Counts from the latest date: acquired at 100 and locked until 500, a period of 50 ends at
    // 550. A cancelled payout's time counts too.
    return PeriodEnd(std::max({item.acquireTimestamp, item.tradeLockEnd, item.payoutTimestamp}), period);
}

PayoutState StateOf(const Item& item, AppVariant edition, const PayoutPeriods& periods, int now) {
    using enum PayoutState;
    if (!IsEligibleFor(item, edition)) return NONE;
    if (IsGiftcard(item) && !item.code.isEmpty()) return PAYED_OUT;
    // Stands before the expiry check, so an item that was paid out does not turn EXPIRED later.
    if (item.payoutTimestamp > 0 && !item.payoutCancelled) return PAYED_OUT;

    const bool expired = now >= ExpiryOf(item, periods);
    if (!expired && now < item.tradeLockEnd) return TRADE_LOCK;
    // Comes before the last line, so an expired item that awaits verification is still
    // VERIFICATION.
    if (AwaitsVerification(item)) return VERIFICATION;
    return expired ? EXPIRED : READY_TO_PAYOUT;
}

int RetryWaitOf(const Item& item, int retryTimeout, int now) {
    if (!IsSkin(item) || item.payoutTimestamp <= 0) return 0;
    // Sent at 1000 with a timeout of 21600, at 2600 there are 20000 seconds left; a past end gives
    // 0.
    return ClampToInt(int64_t(item.payoutTimestamp) + retryTimeout - now);
}

int SellPriceOf(const Item& item, PayoutState state, const std::optional<SkinsResalesConfig>& config) {
    if (state != PayoutState::READY_TO_PAYOUT && state != PayoutState::TRADE_LOCK) return 0;
    // Written as a negation so that NaN is refused too.
    if (!config || !(item.price > 0) || item.moneybackAmount <= 0) return 0;

    const float multiplier = item.itemType.isEmpty()
                                 ? config->priceMultiplier
                                 : config->priceMultiplierByType.value(item.itemType, config->priceMultiplier);
    // Single precision, and halves go to the even neighbour.
    const double price = std::nearbyint(multiplier * item.price);
    const double cap = std::nearbyint(config->maxRevenueMultiplier * float(item.moneybackAmount));
    // The upper bound also keeps the price within an int for the cast.
    const bool offered = price > 0 && price <= cap && price >= config->minSellPrice && price <= config->maxSellPrice;
    return offered ? int(price) : 0;
}

std::optional<int> RobuxAmountOf(const Item& item) {
    bool isNumber = false;
    // A bare "400" passes as well; "400 robux" does not, as the case must match.
    const int amount = QString(item.name).remove(" Robux").toInt(&isNumber);
    return isNumber && amount >= 0 ? std::optional(amount) : std::nullopt;
}

int GamepassPriceFor(int amount, float earningsRate) {
    if (amount <= 0) return 1;
    // A rate that is zero, negative, NaN or so small that the quotient leaves an int's range gives
    // way to the default.
    const bool usable = earningsRate > 0 && float(amount) / earningsRate < float(INT_MAX);
    const float rate = usable ? earningsRate : kDefaultEarningsRate;
    const auto roundHalfDown = [](float value) { return int64_t(std::nearbyint(double(value) - 0.0000000001)); };

    // Starts near the answer and steps down while the price still earns enough; one above the stop
    // is the lowest. For 400 at 0.7 it starts at 571, which earns 400, stops at 570, which earns
    // 399, and returns 571.
    int64_t tooLow = roundHalfDown(float(amount) / rate);
    while (roundHalfDown(rate * float(tooLow)) >= amount) --tooLow;
    return std::max(2, ClampToInt(tooLow + 1));
}
