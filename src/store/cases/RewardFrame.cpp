/*
 * Turns a reward into the texts, colour and pictures of one cell, and collects the keys by which
 * the concrete items of rewards are fetched.
 */
#include "store/cases/RewardFrame.h"

#include "core/records/CaseRules.h"
#include "core/text/Translator.h"
#include "platform/runtime/Easing.h"
#include "ui/HtmlColor.h"

void RewardFrame::Setup(const Reward& reward, const Item* item, float dropChance) {
    isItem = item;
    imageURL = item ? item->spriteURL : QString();
    placeholder = RewardPicture(reward);
    // A colour that does not parse keeps the cell's former one.
    itemColor = HtmlColor(item ? item->color : reward.color).value_or(itemColor);

    if (IsItemReward(reward)) {
        label = item ? item->name : Translator::TranslateRarity(reward.rarity);
    } else if (IsRaffleReward(reward.type)) {
        label = Translator::Translate(TTag::CASE_PREVIEW_RAFFLE_TICKETS, reward.amount);
    } else if (reward.type == "coins") {
        label = CoinsText(reward.amount);
    }
    // Rounds to three decimals: 12.34567 becomes 12346, then "12.346 %".
    tag = QString::number(double(RoundHalfToEven(dropChance * 1000.f)) / 1000) + " %";
}

QStringList ItemMetadataKeys(const std::vector<Reward>& rewards) {
    QStringList keys;
    for (const Reward& reward : rewards) {
        if (IsItemReward(reward)) keys << ItemMetadataKey(reward);
    }
    return keys;
}
