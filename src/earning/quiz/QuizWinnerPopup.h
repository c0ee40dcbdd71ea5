#pragma once

#include "platform/runtime/ListModel.h"
#include "platform/runtime/Singleton.h"
#include "shell/navigation/PopupController.h"

struct QuizCard {
    QString prize;
    QString picture;
    QString tint;
    bool picked = false;
    bool revealed = false;
};
BOOST_DESCRIBE_STRUCT(QuizCard, (), (prize, picture, tint, picked, revealed))

/// Four covered cards after the last milestone. The server has given the prize already: any card that is picked shows
/// it.
class QuizWinnerPopup : public PopupController, public Singleton<QuizWinnerPopup> {
    VIEW_MODEL
public:
    /// Each prize is a number of coins, or an item as JSON text.
    static void Setup(const QString& acquiredReward, const QString& otherReward1, const QString& otherReward2,
                      const QString& otherReward3);
    /// The coin counter and the profile would give a milestone's prize away, so they wait until it has been shown.
    static void SetMilestoneLocks(bool locked);

    Q_INVOKABLE void ChooseReward(int index);
    Q_INVOKABLE void Continue() { Close(); }

protected:
    void OnClosed() override { SetMilestoneLocks(false); }

private:
    bool IsBestReward() const;
    Routine RevealTheRest();

    LIST(RowList<QuizCard>, cards, m_Cards)
    PROPERTY(bool, canContinue, m_ContinueButton)
    /// The mascot shows off the better prize that was missed.
    PROPERTY(bool, mascotHasCoins, m_JorloImage)

    QString m_AcquiredReward;
    QStringList m_OtherRewards;
    bool m_ChooseRewardInProgress = false;
    RoutineHandle m_Reveal;
};
