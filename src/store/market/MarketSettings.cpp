/*
 * Holds the filter state of the market and passes changes of sorting and searching on to the list.
 * Sorting refreshes the list at once, while typing waits for a short rest. Update derives the
 * toolbar's texts and icons from the state on every frame, so code that edits the settings
 * directly, as the filters popup does, need not tell the toolbar.
 */
#include "store/market/MarketSettings.h"

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/text/Translator.h"
#include "core/util/DelayedTasks.h"
#include "store/market/MarketFiltersPopup.h"
#include "store/market/MarketProductsList.h"

namespace {

constexpr double kSearchDelay = 0.25;
constexpr auto kSearchTask = "MarketSearchPhraseDelay";
constexpr auto kSearchEventTask = "MarketSearchPhraseAnalyticsEvent";

struct SortLook {
    TTag text;
    const char* icon;
};

/// By sort mode.
constexpr SortLook kSortLooks[] = {
    {TTag::MARKET_SORT_FEATURED, "star"},
    {TTag::MARKET_SORT_HIGH_FIRST, "down"},
    {TTag::MARKET_SORT_LOW_FIRST, "up"},
};

}  // namespace

void MarketSettings::InitializeSettings() {
    if (!instance) return;
    instance->m_Settings = MarketSettingsData(float(RemoteConfig::GetDouble("MarketDefaultPriceFilterMultiplier", 0)));
    // The new settings have an empty phrase, and the field has to agree with them.
    instance->m_SearchInput = QString();
}

void MarketSettings::Update() {
    const int filters = m_Settings.GetActiveFiltersCount();
    m_FiltersText = Translator::Translate(filters > 0 ? TTag::MARKET_FILTERS_ON : TTag::MARKET_FILTERS_OFF, filters);
    m_FiltersIcon = filters > 0;
    const SortLook& sort = kSortLooks[int(m_Settings.sortMode)];
    m_SortText = Translator::Translate(sort.text);
    m_SortIcon = sort.icon;
}

void MarketSettings::ToggleSort() {
    Analytics::Report("marketSortModeChanged");
    // Steps through the modes and wraps around: 2 becomes 3 % 3 = 0. The length of kSortLooks sets
    // the cycle, so a new mode needs its row there, in the order of the enum.
    m_Settings.sortMode = MarketSettingsData::SortMode((int(m_Settings.sortMode) + 1) % std::ssize(kSortLooks));
    MarketProductsList::Refresh();
}

void MarketSettings::SearchOnEdit(const QString& text) {
    m_SearchInput = text;
    // Each edit replaces the waiting task of that name, so only the last one of a quick series
    // leads to a search.
    Utils::CancelTask(kSearchTask);
    Utils::DelayedTask(kSearchDelay, {this, &MarketSettings::Search}, kSearchTask);
}

void MarketSettings::Search() {
    // Typing a letter and deleting it again within the delay ends here, without a new selection
    // that would send the view back to the top.
    if (m_Settings.searchPhrase == *m_SearchInput) return;
    m_Settings.searchPhrase = *m_SearchInput;
    MarketProductsList::Refresh();

    const auto report = [this] { Analytics::Report("marketSearchTerm", {{"search_term", m_Settings.searchPhrase}}); };
    Utils::CancelTask(kSearchEventTask);
    // Reports once the field has lost the keyboard. A further search replaces the waiting report,
    // so half-typed phrases are left out. The condition also holds when this object is gone, so
    // that the task does not wait forever.
    Utils::DelayedTask([self = QPointer(this)] { return !self || !self->m_Typing; }, {this, report}, kSearchEventTask);
}

void MarketSettings::FiltersButton() {
    MarketFiltersPopup::Setup(true, false);
}
