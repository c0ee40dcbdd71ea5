/*
 * Judges when a case may be shown and opened, and turns rewards into amounts, item keys and back
 * from booked text. The opening limits both rest on FindOpeningStat.
 */
#include "core/records/CaseRules.h"

#include <algorithm>
#include <cmath>

bool IsCaseActiveAt(const CaseVisuals& visuals, int now) {
    return (visuals.startTs == -1 || now >= visuals.startTs) && (visuals.endTs == -1 || now <= visuals.endTs);
}

// The pointer leads into `user.openingStats`, so it is valid only until that list changes.
const UserNode::Data::OpeningStat* FindOpeningStat(const UserNode::Data& user, const QString& caseID) {
    const auto stat = std::ranges::find(user.openingStats, caseID, &UserNode::Data::OpeningStat::caseID);
    return stat == user.openingStats.end() ? nullptr : &*stat;
}

int OpeningsToday(const UserNode::Data& user, const QString& caseID, int now) {
    constexpr int kDay = 24 * 3600;
    const auto* stat = FindOpeningStat(user, caseID);
    // An entry from an earlier day counts as 0; one dated later than `now` still counts.
    return stat && stat->timestamp / kDay >= now / kDay ? stat->amount : 0;
}

qint64 RewardedPauseLeft(const UserNode::Data& user, const CaseLogic& logic, int now) {
    const auto* stat = FindOpeningStat(user, logic.caseID);
    // Widened before the sum, which could exceed an int.
    return stat && stat->rewardedOpened ? qint64(stat->rewardedTimestamp) + logic.rewardedInterval - now : -1;
}

int MultipliedAmount(int amount, float multiplier) {
    // Halves go to the even neighbour by default: 7 times 1.5 is 10.5 and gives 10.
    return int(std::llrint(std::clamp<double>(multiplier * float(amount), 0, INT_MAX)));
}

QString ItemKind(const Reward& reward) {
    return reward.itemType + '_' + QString::number(reward.rarity);
}

QString ItemMetadataKey(const Reward& reward) {
    return ItemKind(reward) + "_0_false";
}

std::optional<BookedReward> BookedReward::Parse(const QString& text) {
    bool isNumber = false;
    const BookedReward reward{text.section(':', 0, 0), text.section(':', 1, 1).toInt(&isNumber)};
    // "coins", "coins:-1" and ":40" are refused.
    if (!isNumber || reward.amount < 0 || reward.type.isEmpty()) return std::nullopt;
    return reward;
}
