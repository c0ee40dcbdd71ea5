/*
 * Finds the ladder level whose range holds the earned coins, then applies that level's multiplier
 * to the part not yet claimed.
 */
#include "core/records/ReferralRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

int ReferralLevelIndex(const ReferralLadder& ladder, int coins) {
    for (size_t i = 0; i < ladder.size(); ++i) {
        // With amounts 10, 100 and 500, 100 coins give index 1 and 900 give 2, as the last level
        // has no upper bound.
        if (ladder[i].amount <= coins && (i + 1 == ladder.size() || coins < ladder[i + 1].amount)) return int(i);
    }
    // Reached below the first amount, and for an empty ladder.
    return -1;
}

int ClaimableReferralCoins(const ReferralLadder& ladder, const UserNode::Data::ReferralInfo& info) {
    const int level = ReferralLevelIndex(ladder, info.coins);
    if (level < 0) return 0;
    // In single precision, where a tenth of 25 is exactly 2.5 and rounds to the even 2.
    const float share = ladder[level].multiplier * float(int64_t(info.coins) - info.consumedCoins);
    return share > 0 ? int(std::min<double>(std::nearbyint(share), INT_MAX)) : 0;
}
