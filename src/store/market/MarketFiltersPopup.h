#pragma once

#include "platform/runtime/ListModel.h"
#include "shell/navigation/PopupController.h"
#include "store/market/MarketSettingsData.h"

struct MarketFilterToggle {
    QString name;
    QString caption;
    bool isOn = false;
};
BOOST_DESCRIBE_STRUCT(MarketFilterToggle, (), (name, caption, isOn))

/// Edits the market's filters. The list follows when the popup closes, however it does.
class MarketFiltersPopup : public PopupController, public Singleton<MarketFiltersPopup> {
    VIEW_MODEL
    Q_PROPERTY(int sliderScope READ SliderScope CONSTANT FINAL)
    PROPERTY(int, lowHandle, m_LowHandle)
    PROPERTY(int, highHandle, m_HighHandle)
    PROPERTY(QString, minPriceText, m_MinPriceText)
    PROPERTY(QString, maxPriceText, m_MaxPriceText)
    LIST(RowList<MarketFilterToggle>, conditions, m_ConditionToggles)
    LIST(RowList<MarketFilterToggle>, rarities, m_RarityToggles)
    PROPERTY(bool, noTradelock, m_TradeLockToggle)
    PROPERTY(bool, onlyStatTrak, m_StatTrakToggle)

public:
    static constexpr int PriceSliderScope = 150;
    static constexpr int PriceSliderExp = 100;

    static int SliderScope() { return PriceSliderScope; }
    static void Setup(bool withOpen, bool forceInitializeRangeSlider);

    // The price grows tenfold every 50 steps. With `maxScopeMaxValue` the last position is no bound at all.
    static int GetValueFromSliderPos(float sliderPos, bool maxScopeMaxValue);
    static float GetSliderPosFromValue(int value);

    /// Rounds them to whole steps.
    Q_INVOKABLE void MoveHandles(float low, float high);
    /// Flips the toggle of a condition or a rarity, "TradeLock" or "StatTrak".
    Q_INVOKABLE void ToggleButtonCallback(const QString& name);
    Q_INVOKABLE static void Reset();
    Q_INVOKABLE void Apply() { Close(); }

protected:
    void OnClosed() override;

private:
    void DrawToggles();

    bool m_PriceSliderInitialized = false;
    MarketSettingsData m_InitialSettings;
};
