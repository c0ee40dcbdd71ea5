#pragma once

#include "earning/raffles/RaffleTile.h"
#include "platform/runtime/RunState.h"
#include "shell/navigation/Tab.h"

/// The day's, the week's and the month's raffle. It also keeps the list of raffles, which is loaded once in a run.
class RaffleTab : public Tab, public Singleton<RaffleTab> {
    VIEW_MODEL
    CHILD(RaffleTile, dailyRaffle, m_DailyRaffle)
    CHILD(RaffleTile, weeklyRaffle, m_WeeklyRaffle)
    CHILD(RaffleTile, monthlyRaffle, m_MonthlyRaffle)
    PROPERTY(bool, noRaffles, m_NoRaffles, true)
    PROPERTY(bool, loading, m_Loading)
    PROPERTY(bool, loadFailed, m_LoadFailed)
    PROPERTY(bool, rafflesHistory, m_RafflesHistory)

public:
    /// Does nothing once the list is there.
    Q_INVOKABLE static void UpdateRaffles();
    /// By id; null until it has loaded.
    static const OrderedMap<Raffle>* GetRaffles();
    /// The running raffle of the kind "day", "week" or "month"; null when there is none.
    static const Raffle* GetRaffleOfType(const QString& type);
    static void NoteWinner(const Raffle& drawn);

    Q_INVOKABLE static void ProvablyFairButton();
    Q_INVOKABLE static void RafflesHistoryButton();

protected:
    void OnShow() override { GetRaffles() ? Setup() : UpdateRaffles(); }
    void Update() override;

private:
    void OnRaffles(bool success, const json::value& answer);
    void Setup();

    /// Later sign-ins find the list that the first one loaded.
    struct RunData {
        std::optional<OrderedMap<Raffle>> m_Raffles;
    };
    static std::optional<OrderedMap<Raffle>>& Raffles() { return RunState::Of<RunData>().m_Raffles; }
};
