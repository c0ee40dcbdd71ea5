#pragma once

#include "platform/runtime/ListModel.h"
#include "store/cases/Reel.h"
#include "store/cases/RewardFrame.h"

/// The strip of rewards that turns during an opening, and stops on the one that the server drew.
class Roll : public Component {
    VIEW_MODEL
    LIST(RowList<RewardFrame>, frames, m_Frames)
    CHILD(Reel, reel, m_RollAnimation)
    Q_PROPERTY(int cellWidth MEMBER kCellWidth CONSTANT FINAL)

public:
    void Run(const std::vector<Reward>& rewards, const Reward& finalReward, const Item& rewardItem,
             const std::vector<Item>& preloadedCaseItems, Action callback);

    /// The filler for a draw between 0 and 100; null when there are no rewards.
    static const Reward* PickFiller(const std::vector<Reward>& rewards, double draw);

private:
    static constexpr int kCellWidth = 244;

    Routine Turn(float offset, Action callback);
};
