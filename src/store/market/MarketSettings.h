#pragma once

#include "platform/runtime/Component.h"
#include "store/market/MarketSettingsData.h"

/// The toolbar above the list. It owns the filter state.
class MarketSettings : public Component, public Singleton<MarketSettings> {
    VIEW_MODEL
    PROPERTY(QString, filtersText, m_FiltersText)
    PROPERTY(bool, filtersOn, m_FiltersIcon)
    PROPERTY(QString, sortText, m_SortText)
    PROPERTY(QString, sortIcon, m_SortIcon)
    PROPERTY(QString, searchText, m_SearchInput)

public:
    static void InitializeSettings();
    /// Null without a market.
    static MarketSettingsData* GetSettings() { return instance ? &instance->m_Settings : nullptr; }

    Q_INVOKABLE void ToggleSort();
    Q_INVOKABLE void SearchOnEdit(const QString& text);
    /// Whether the search field has the keyboard.
    Q_INVOKABLE void SetTyping(bool typing) { m_Typing = typing; }
    Q_INVOKABLE static void FiltersButton();

protected:
    void Update() override;

private:
    void Search();

    MarketSettingsData m_Settings;
    bool m_Typing = false;
};
