#pragma once

#include "shell/home/HomeTiles.h"
#include "shell/home/StatusBar.h"
#include "shell/navigation/Tab.h"

/// The first tab: a banner, the user's name, the grids of tiles, the raffles and the latest payouts.
class HomeTab : public Tab, public Singleton<HomeTab> {
    VIEW_MODEL
    PROPERTY(QString, avatarURL, m_AvatarImage)
    PROPERTY(QString, nameText, m_NameText)
    CHILD(StatusBar, statusBar, m_StatusBar)
    CHILD(HomeTiles, mainTiles, m_MainTiles, "HomeMainTiles")
    CHILD(HomeTiles, subTiles, m_SubTiles, "HomeSubTiles")
    CHILD(HomeTiles, noRafflesTiles, m_NoRafflesTiles, "HomeNoRafflesTiles")
    // Slots for the pieces of higher layers
    PROPERTY(Component*, referralLevel, m_ReferralLevel)
    PROPERTY(Component*, rafflesSection, m_RafflesSection)
    PROPERTY(Component*, payoutsFeed, m_PayoutsFeed)
    // Places, upward positive
    PROPERTY(float, profileY, m_ProfileY)
    PROPERTY(float, profileHeight, m_ProfileHeight)
    PROPERTY(float, payoutsBgY, m_PayoutsBgY)
    PROPERTY(float, payoutsBgHeight, m_PayoutsBgHeight)

public:
    /// Builds the grids anew, and does what showing the tab does.
    static void Refresh();

    // Each is a child of this tab, whose view has an implicit height and its own heading.
    void SetRafflesSection(Component& section) { m_RafflesSection = &section; }
    void SetPayoutsFeed(Component& feed) { m_PayoutsFeed = &feed; }
    /// A child too, shown beside the user's name.
    void SetReferralLevel(Component& badge) { m_ReferralLevel = &badge; }

protected:
    void OnStart() override;
    void OnShow() override;
    void Update() override;

private:
    Routine PromptToLinkNewAccount();
};
