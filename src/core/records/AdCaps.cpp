/*
 * Counts watched videos per UTC minute, hour and day, and tells whether a cap is reached. CountAd
 * and IsAdCapped both roll the counters to `now` first, so a stored record may hold counts of a
 * past period.
 */
#include "core/records/AdCaps.h"

#include <algorithm>

RewardedAdInfo RollAdCounters(RewardedAdInfo watched, int now) {
    // Compares period numbers, not elapsed time: with 3600, second 3599 is in hour 0 and second
    // 3600 in hour 1.
    const auto hasChanged = [&](int period) { return watched.watchTs / period != now / period; };
    if (hasChanged(24 * 3600)) watched.dayWatched = 0;
    if (hasChanged(3600)) watched.hourWatched = 0;
    if (hasChanged(60)) watched.minuteWatched = 0;
    return watched;
}

RewardedAdInfo CountAd(const RewardedAdInfo& watched, int now) {
    RewardedAdInfo counted = RollAdCounters(watched, now);
    // Stops at kNoCap, so adding one cannot overflow.
    for (int* counter : {&counted.minuteWatched, &counted.hourWatched, &counted.dayWatched}) {
        *counter = std::min(*counter, RewardedAdConfig::kNoCap - 1) + 1;
    }
    counted.watchTs = now;
    return counted;
}

bool IsAdCapped(const RewardedAdConfig& config, const RewardedAdInfo& watched, int now) {
    if (std::min({config.minuteCapping, config.hourCapping, config.dayCapping}) < 1) return true;
    const RewardedAdInfo current = RollAdCounters(watched, now);
    return current.minuteWatched >= config.minuteCapping || current.hourWatched >= config.hourCapping ||
           current.dayWatched >= config.dayCapping;
}
