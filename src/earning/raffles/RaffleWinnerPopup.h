#pragma once

#include "earning/raffles/RafflePrize.h"
#include "shell/navigation/PopupController.h"

/// Announces the winner of a raffle that the user took part in, once.
class RaffleWinnerPopup : public PopupController, public Singleton<RaffleWinnerPopup> {
    VIEW_MODEL
    CHILD(RafflePrize, prize, m_Prize)
    PROPERTY(bool, selfWin, m_SelfWin)
    PROPERTY(QString, avatar, m_Avatar)
    PROPERTY(QString, otherName, m_OtherName)
    PROPERTY(QString, winnerIdText, m_WinnerIdText)
    PROPERTY(QString, selfWinButtonText, m_SelfWinButtonText)

public:
    /// Does nothing for any other raffle. While one is shown the next waits its turn.
    static void Setup(const Raffle& raffle);

    Q_INVOKABLE void ContinueButtonSelf();
    Q_INVOKABLE void ContinueButtonOther() { Close(); }

protected:
    void OnHide() override;

private:
    void Show(const Raffle& raffle);
    void ShowQueued();

    QList<Raffle> m_RafflesQueue;
    std::optional<Raffle> m_LatestRaffle;
};
