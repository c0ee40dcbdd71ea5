/*
 * Declares a section with one tile each for the day, week and month raffle, plus flags for loading
 * and for having none.
 */
#pragma once

#include "earning/raffles/RaffleTile.h"
#include "platform/runtime/Singleton.h"

/// The raffles' section of the home tab.
class HomeRaffles : public Component, public Singleton<HomeRaffles> {
    VIEW_MODEL
    CHILD(RaffleTile, dayRaffleTile, m_DayRaffleTile)
    CHILD(RaffleTile, weekRaffleTile, m_WeekRaffleTile)
    CHILD(RaffleTile, monthRaffleTile, m_MonthRaffleTile)
    PROPERTY(bool, loading, m_Loading)
    PROPERTY(bool, noRaffles, m_NoRaffles)

public:
    HomeRaffles() { SetActive(false); }

protected:
    void OnShow() override;
    void Update() override;

private:
    // Runs from OnShow's delayed task once raffles are there, and ends the loading state.
    void Setup();
};
