#pragma once

#include "core/records/CaseConfig.h"
#include "core/records/Prizes.h"

/// One cell of the roll strip or of a case's preview.
struct RewardFrame {
    bool isRewardFrame = false;  // it shows what the server drew
    bool isItem = false;         // its label is an item's name, not markup
    QString imageURL;
    QString placeholder;
    QString itemColor;
    QString label;
    QString tag;

    /// `item` is the concrete item of an item reward, or null. `dropChance` is in per cent.
    void Setup(const Reward& reward, const Item* item, float dropChance);
};
BOOST_DESCRIBE_STRUCT(RewardFrame, (), (isRewardFrame, isItem, imageURL, placeholder, itemColor, label, tag))

/// The name of the built-in picture for that type of reward.
inline QString RewardPicture(const Reward& reward) {
    return "CaseRewards/" + reward.type;
}

/// The metadata keys of the item rewards, in their order.
QStringList ItemMetadataKeys(const std::vector<Reward>& rewards);
