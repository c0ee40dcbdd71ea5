#pragma once

#include <QColor>

#include "core/records/CaseConfig.h"
#include "core/records/Prizes.h"
#include "platform/runtime/ListModel.h"
#include "store/cases/Reel.h"

/// What the server answered to an opening.
struct CaseWin {
    Reward reward;
    Item item;
    std::optional<Raffle> raffle;

    /// Nothing when the answer names none of `rewards`, or lacks the item or the raffle that its reward needs.
    static std::optional<CaseWin> Read(const json::object& answer, const std::vector<Reward>& rewards);
};

struct MultiplierCell {
    QString bonus;
    bool isResult = false;
};
BOOST_DESCRIBE_STRUCT(MultiplierCell, (), (bonus, isResult))

/// The panel that shows what was won, with the offer to multiply it.
class CaseResult : public Component {
    VIEW_MODEL
    /// An item's name when `isSkin`, else markup.
    PROPERTY(QString, rewardName, m_ResultRewardName)
    PROPERTY(QString, condition, m_ResultRewardCondition)
    PROPERTY(QString, payoutTip, m_ResultPayoutTip)
    PROPERTY(QString, imageURL, m_ResultImage)
    PROPERTY(QString, placeholder, m_ResultPlaceholder)
    PROPERTY(QColor, holderColor, m_ResultHolder, Qt::white)
    PROPERTY(bool, isSkin, m_ResultSkin)
    PROPERTY(bool, offersMultiply, m_ResultMulti)
    PROPERTY(QString, mascot, m_Mascot)
    PROPERTY(float, mascotAlpha, m_MascotAlpha)
    /// Both buttons are dimmed and take no taps.
    PROPERTY(bool, busy, m_Busy)
    LIST(RowList<MultiplierCell>, multipliers, m_Multipliers)
    CHILD(Reel, reel, m_ResultMultiRoll)

public:
    CaseResult() { SetActive(false); }

    void Show(const CaseWin& win);
    void SetBusy(bool busy) { m_Busy = busy; }
    Routine RollMultiplier(float multiplier);
    Routine CoinsAddition(int from, int to);

    Q_INVOKABLE void RewardButton();

Q_SIGNALS:
    void countedUp();

private:
    void FillMultipliers();

    std::optional<Raffle> m_Raffle;
};
