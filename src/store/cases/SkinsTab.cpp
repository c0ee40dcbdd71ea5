/*
 * Switches between the case page and the market page, so that one is turned off before the other
 * is turned on. Remote settings decide whether the market can be opened and which page comes
 * first.
 */
#include "store/cases/SkinsTab.h"

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/InfoToast.h"

SkinsTab::SkinsTab() {
    // The opacity is computed from both properties, so a change of either must be announced.
    connect(&m_Cases, &Cases::preparingChanged, this, &SkinsTab::navigationOpacityChanged);
    connect(&m_Cases, &Cases::prepareOpacityChanged, this, &SkinsTab::navigationOpacityChanged);
}

void SkinsTab::CasesButtonStatic() {
    if (instance) instance->CasesButton();
}

void SkinsTab::MarketButtonStatic() {
    if (instance) instance->MarketButton();
}

void SkinsTab::CasesButton() {
    if (market()) market()->SetActive(false);
    m_Cases.SetActive(true);
}

void SkinsTab::MarketButton() {
    // A link must not take the screen from a running opening: only its result releases the locks.
    if (TabSwitch::IsLocked) return;
    // This also rules out a null market for the calls below.
    if (!IsMarketActive()) return InfoToast::Inform(TTag::OPTION_NOT_AVAILABLE);
    m_Cases.SetActive(false);
    market()->SetActive(true);
    Analytics::Report("marketOpened");
}

void SkinsTab::OnShow() {
    // Only the first showing picks a page; later ones keep the page that the user left.
    if (std::exchange(m_Initialized, true)) return;
    m_MarketBetaLabel = RemoteConfig::GetBool("MarketBeta", false);
    m_MarketFirst = RemoteConfig::GetString("SkinsTabDefaultPage", "Cases") == "Market" && IsMarketActive();
    m_MarketFirst ? MarketButton() : CasesButton();
}

bool SkinsTab::IsMarketActive() const {
    return market() && RemoteConfig::GetString("MarketActiveMode", "NONE").toUpper() != "NONE";
}
