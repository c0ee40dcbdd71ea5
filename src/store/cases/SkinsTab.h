#pragma once

#include "shell/navigation/Tab.h"
#include "store/cases/Cases.h"

/// The tab with the case screen and, where the edition has one, the skin market beside it.
class SkinsTab : public Tab, public Singleton<SkinsTab> {
    VIEW_MODEL
    CHILD(Cases, cases, m_Cases)
    /// Null without a market; the tab then has no page buttons.
    PROPERTY(Component*, market, m_Market)
    PROPERTY(bool, marketFirst, m_MarketFirst)
    PROPERTY(bool, marketBeta, m_MarketBetaLabel)
    /// For the scene's navigation bar, which makes way for an opening.
    Q_PROPERTY(float navigationOpacity READ NavigationOpacity NOTIFY navigationOpacityChanged FINAL)

public:
    SkinsTab();

    template <class Page>
    void AddMarket() {
        m_Market = &Add<Page>();
        market()->SetActive(false);
    }

    static void CasesButtonStatic();
    static void MarketButtonStatic();
    Q_INVOKABLE void CasesButton();
    Q_INVOKABLE void MarketButton();

    float NavigationOpacity() const { return m_Cases.preparing() ? m_Cases.prepareOpacity() : 0; }

Q_SIGNALS:
    void navigationOpacityChanged();

protected:
    void OnShow() override;

private:
    bool IsMarketActive() const;

    bool m_Initialized = false;
};
