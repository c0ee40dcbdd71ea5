#pragma once

#include "earning/raffles/RafflePrize.h"

struct DatabaseEvent;

/// One running raffle with its countdown and the user's tickets. It hides when the winner has been drawn.
class RaffleTile : public Component {
    VIEW_MODEL
    CHILD(RafflePrize, prize, m_Prize)
    PROPERTY(QString, timerText, m_Timer)
    PROPERTY(int, userTickets, m_UserTickets)
    PROPERTY(float, timeBar, m_TimeBar, 1)
    /// False in the last seconds, in which the bar runs down.
    PROPERTY(bool, timeBarAnim, m_TimeBarAnim)

public:
    RaffleTile() { SetActive(false); }
    /// A count that is cut short gives the tabs back.
    ~RaffleTile() override;

    void Setup(const Raffle& raffle);
    /// Takes up the running raffle of that kind, unless it still has one.
    void SetupIfHidden(const QString& type);

    Q_INVOKABLE void ShowPreview();

Q_SIGNALS:
    void ticketCounted();

protected:
    void OnShow() override { StartWhileShown(Countdown()); }
    void Update() override;
    void OnHide() override;

private:
    QString TicketsPath() const;
    QString WinnerPath() const { return "Raffles/" + m_Raffle.id + "/winner"; }
    Routine Countdown();
    void OnTickets(const DatabaseEvent& event);
    Routine TicketsAddition(int from, int to);
    void OnWinner(const DatabaseEvent& event);

    Raffle m_Raffle;
    double m_InitialSetupTime = 0;
};
