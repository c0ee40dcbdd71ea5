/*
 * Fills the home tab's three raffle tiles as soon as RaffleTab has raffles, and shows loading
 * until then.
 */
#include "earning/raffles/HomeRaffles.h"

#include "core/util/DelayedTasks.h"
#include "earning/raffles/RaffleTab.h"

void HomeRaffles::OnShow() {
    m_Loading = !RaffleTab::GetRaffles();
    RaffleTab::UpdateRaffles();

    constexpr auto kTask = "HomePafflesPrepare";
    // Drops the wait left from an earlier showing, so that Setup is not queued twice under this
    // name.
    Utils::CancelTask(kTask);
    Utils::DelayedTask([] { return RaffleTab::GetRaffles() != nullptr; }, {this, &HomeRaffles::Setup}, kTask);
}

void HomeRaffles::Setup() {
    m_Loading = false;
    m_DayRaffleTile.SetupIfHidden("day");
    m_WeekRaffleTile.SetupIfHidden("week");
    m_MonthRaffleTile.SetupIfHidden("month");
}

void HomeRaffles::Update() {
    // While loading, hidden tiles do not yet mean that there are no raffles.
    m_NoRaffles =
        !m_Loading && !m_DayRaffleTile.IsActive() && !m_WeekRaffleTile.IsActive() && !m_MonthRaffleTile.IsActive();
}
