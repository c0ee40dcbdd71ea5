/*
 * Fills a strip of 44 cells with random fillers around the drawn reward in cell 40, then turns the
 * reel to that cell. The outcome is fixed before the strip moves; chance only picks the fillers
 * and the exact stopping point. The callback runs one second after the stop.
 */
#include "store/cases/Roll.h"

#include <QRandomGenerator>

#include "core/records/CaseRules.h"

namespace {

constexpr int kCells = 44;
constexpr int kMarkedCell = 40;
constexpr double kTurnSeconds = 6;
/// How far from the marked cell's middle the strip may stop.
constexpr double kLargestOffset = 110;

}  // namespace

// Walks the running sum of the weights. With weights of 20 and 50, a draw of 10 gives the first
// reward and 60 the second; 90 lies beyond the sum and falls to the last.
const Reward* Roll::PickFiller(const std::vector<Reward>& rewards, double draw) {
    double sum = 0;
    for (const Reward& reward : rewards) {
        sum += reward.dropChance * reward.rollMultiplier;
        if (sum > draw) return &reward;
    }
    return rewards.empty() ? nullptr : &rewards.back();
}

void Roll::Run(const std::vector<Reward>& rewards, const Reward& finalReward, const Item& rewardItem,
               const std::vector<Item>& preloadedCaseItems, Action callback) {
    QRandomGenerator& random = *QRandomGenerator::global();
    std::vector<RewardFrame> frames = m_Frames.Rows();
    frames.resize(kCells);
    frames[kMarkedCell].isRewardFrame = true;
    for (RewardFrame& frame : frames) {
        if (frame.isRewardFrame) {
            frame.Setup(finalReward, IsItemReward(finalReward) ? &rewardItem : nullptr, 0);
        } else if (const Reward* filler = PickFiller(rewards, random.bounded(100.0))) {
            const bool hasItem = IsItemReward(*filler) && !preloadedCaseItems.empty();
            frame.Setup(*filler,
                        hasItem ? &preloadedCaseItems[random.bounded(int(preloadedCaseItems.size()))] : nullptr, 0);
        }
    }
    // Rewinding comes first, since a reel still resting near cell 40 would show the new reward
    // before the turn.
    m_RollAnimation.Rewind();
    m_Frames.Set(std::move(frames));
    // At most 110 of a cell's 244 units off its middle, so the marker stays within the drawn cell,
    // whose half is 122.
    Start(Turn(float(random.bounded(2 * kLargestOffset) - kLargestOffset), std::move(callback)));
}

Routine Roll::Turn(float offset, Action callback) {
    co_await m_RollAnimation.TurnTo(kMarkedCell + offset / kCellWidth, kTurnSeconds);
    co_await Seconds(1);
    callback();
}
