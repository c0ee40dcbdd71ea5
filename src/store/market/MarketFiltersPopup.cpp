/*
 * Edits the filter fields of the MarketSettings data in place, while the list behind stays as it
 * is. Setup takes a snapshot of the settings on opening, and OnClosed compares against it to
 * decide whether the list has to be selected anew. The handles are whole steps on an exponential
 * price scale, and MoveHandles writes the prices they stand for back into the settings. Setup
 * checks that the settings exist; the other methods rely on it.
 */
#include "store/market/MarketFiltersPopup.h"

#include "core/analytics/Analytics.h"
#include "core/text/Translator.h"
#include "platform/runtime/Easing.h"
#include "store/market/MarketProductsList.h"
#include "store/market/MarketSettings.h"

namespace {

constexpr float kGrowthPerStep = 1.0471286f;
constexpr int kNoMaxPrice = MarketSettingsData::kNoMaxPrice;

/// Flips the choice of that name, if it is one of `all`. The last one that is on stays on.
void Flip(QList<int>& chosen, const QMap<int, QString>& all, const QString& name) {
    // The caller tries each name on both the conditions and the rarities, so a name from elsewhere
    // has to pass without effect.
    const int index = all.key(name, -1);
    if (index < 0) return;
    if (!chosen.contains(index)) {
        chosen.append(index);
    } else if (chosen.size() > 1) {
        chosen.removeAll(index);
    }
}

}  // namespace

int MarketFiltersPopup::GetValueFromSliderPos(float sliderPos, bool maxScopeMaxValue) {
    if (sliderPos >= PriceSliderScope && maxScopeMaxValue) return kNoMaxPrice;
    // Taking off the starting 100 makes position 0 a price of 0. Position 50 grows 100 to 1000,
    // which leaves 900; position 150 gives 99900 if it is not taken as "no bound". Prices come out
    // in whole tens.
    const qint64 grown = RoundHalfToEven(PriceSliderExp * std::pow(kGrowthPerStep, sliderPos));
    return 10 * int(RoundHalfToEven(double(grown - PriceSliderExp) / 10));
}

float MarketFiltersPopup::GetSliderPosFromValue(int value) {
    // The logarithm of this huge value would lie far beyond the last position.
    if (value == kNoMaxPrice) return PriceSliderScope;
    return float(std::log(value / PriceSliderExp + 1) / std::log(double(kGrowthPerStep)));
}

void MarketFiltersPopup::Setup(bool withOpen, bool forceInitializeRangeSlider) {
    const MarketSettingsData* settings = MarketSettings::GetSettings();
    if (!instance || !settings) return;
    MarketFiltersPopup& popup = *instance;
    // Before the handles round the price bounds, which counts as a change.
    if (withOpen) popup.m_InitialSettings = *settings;

    // Later openings keep the handles where they were left; only the first one and a Reset place
    // them by the settings. The exchange stands first so that a forced call marks the slider as
    // initialized too.
    if (!std::exchange(popup.m_PriceSliderInitialized, true) || forceInitializeRangeSlider) {
        popup.MoveHandles(GetSliderPosFromValue(settings->minPrice), GetSliderPosFromValue(settings->maxPrice));
    } else {
        popup.MoveHandles(float(popup.lowHandle()), float(popup.highHandle()));
    }
    popup.DrawToggles();
    if (withOpen) popup.Open();
}

void MarketFiltersPopup::MoveHandles(float low, float high) {
    // The high handle is settled first and then limits the low one, so the two never cross: 80 and
    // 60 become 60 and 60.
    const int highStep = std::clamp(int(RoundHalfToEven(high)), 0, PriceSliderScope);
    const int lowStep = std::clamp(int(RoundHalfToEven(low)), 0, highStep);
    m_HighHandle = highStep;
    m_LowHandle = lowStep;

    MarketSettingsData& settings = *MarketSettings::GetSettings();
    // The low handle gets a real price even at the last step. As a minimum, kNoMaxPrice would shut
    // out nearly everything.
    settings.minPrice = GetValueFromSliderPos(float(lowStep), false);
    settings.maxPrice = GetValueFromSliderPos(float(highStep), true);
    m_MinPriceText = CoinsText(settings.minPrice);
    m_MaxPriceText = settings.maxPrice == kNoMaxPrice ? "∞ <sprite=0>" : CoinsText(settings.maxPrice);
}

// Builds the toggles from the full maps, not from the chosen lists, so that those switched off are
// shown as well.
void MarketFiltersPopup::DrawToggles() {
    const MarketSettingsData& settings = *MarketSettings::GetSettings();
    std::vector<MarketFilterToggle> conditions;
    for (const auto& [index, name] : Utils::GetAllConditions().asKeyValueRange()) {
        const QString caption = index == kOtherCondition ? Translator::Translate(TTag::MARKET_FILTERS_CONDITION_OTHERS)
                                                         : Translator::TranslateCondition(name);
        conditions.push_back({name, caption, settings.conditions.contains(index)});
    }
    std::vector<MarketFilterToggle> rarities;
    for (const auto& [index, name] : Utils::GetAllRarities().asKeyValueRange())
        rarities.push_back({name, Translator::TranslateRarity(index), settings.rarities.contains(index)});

    m_ConditionToggles.Set(std::move(conditions));
    m_RarityToggles.Set(std::move(rarities));
    m_TradeLockToggle = settings.noTradelock;
    m_StatTrakToggle = settings.onlyStatTrak;
}

void MarketFiltersPopup::ToggleButtonCallback(const QString& name) {
    MarketSettingsData& settings = *MarketSettings::GetSettings();
    Flip(settings.conditions, Utils::GetAllConditions(), name);
    Flip(settings.rarities, Utils::GetAllRarities(), name);
    if (name == "TradeLock") settings.noTradelock = !settings.noTradelock;
    if (name == "StatTrak") settings.onlyStatTrak = !settings.onlyStatTrak;
    DrawToggles();
    Analytics::Report("marketFiltersToggleButton", {{"name", name}});
}

void MarketFiltersPopup::Reset() {
    MarketSettingsData& settings = *MarketSettings::GetSettings();
    // A default object has no price bound and holds every condition and rarity. The phrase and the
    // sort mode are carried over, since they are set in the toolbar and not here.
    MarketSettingsData cleared;
    cleared.searchPhrase = settings.searchPhrase;
    cleared.sortMode = settings.sortMode;
    settings = cleared;
    // Forced, so that the handles move to 0 and 150 instead of writing their old prices back. The
    // snapshot from the opening stays, so closing still notices what the reset changed.
    Setup(false, true);
}

void MarketFiltersPopup::OnClosed() {
    if (*MarketSettings::GetSettings() != m_InitialSettings) MarketProductsList::Refresh();
}
