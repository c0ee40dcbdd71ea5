#pragma once

// The rules of cases that the app and the server both go by. Times are Unix seconds.

#include "core/records/CaseConfig.h"
#include "core/records/UserNode.h"

/// The factors by which an ad multiplies a reward, each as likely as the next.
inline constexpr float kCaseMultipliers[] = {1.1f, 1.1f, 1.2f, 1.2f, 1.3f, 1.3f, 1.5f, 1.8f, 3.0f};

bool IsCaseActiveAt(const CaseVisuals& visuals, int now);

/// Null when the user has never opened that case.
const UserNode::Data::OpeningStat* FindOpeningStat(const UserNode::Data& user, const QString& caseID);
/// The day ends at midnight UTC.
int OpeningsToday(const UserNode::Data& user, const QString& caseID, int now);
/// Seconds until the pause after the last opening for an ad is over; negative once it is.
qint64 RewardedPauseLeft(const UserNode::Data& user, const CaseLogic& logic, int now);

inline bool IsItemReward(const Reward& reward) {
    return reward.type == "item";
}
inline bool IsRaffleReward(const QString& type) {
    return type.contains("Raffle");
}
inline bool CanBeMultiplied(const Reward& reward) {
    return !IsItemReward(reward) && reward.amount > 4;
}
int MultipliedAmount(int amount, float multiplier);

/// What the `metadata` of the items that an item reward can give begins with.
QString ItemKind(const Reward& reward);
/// Their whole `metadata`.
QString ItemMetadataKey(const Reward& reward);
inline bool IsItemAvailable(const Item& item) {
    return item.granted.isEmpty() && item.raffled.isEmpty();
}

/// A reward as "lastCaseReward" spells it: "coins:40".
struct BookedReward {
    QString type;
    int amount = 0;

    static std::optional<BookedReward> Parse(const QString& text);
    QString Text() const { return type + ':' + QString::number(amount); }
};
