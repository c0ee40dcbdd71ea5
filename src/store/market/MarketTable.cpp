#include "store/market/MarketTable.h"

#include "core/text/Names.h"

namespace {

/// All that a search looks at, made ready once. No phrase holds a line break, so none matches across two texts.
std::string SearchTextOf(const MarketItem& item) {
    std::string text = Utils::SearchForm(item.marketTag);
    for (const QString* part : {&item.weapon, &item.name, &item.type}) {
        if (const std::string form = Utils::SearchForm(*part); text.find(form) == text.npos) text += '\n' + form;
    }
    return text;
}

bool Passes(const MarketItem& item, const MarketSettingsData& settings, int now) {
    return item.price >= settings.minPrice && item.price <= settings.maxPrice &&
           (!settings.noTradelock || now >= item.lockTs) && (!settings.onlyStatTrak || item.stattrak) &&
           settings.conditions.contains(item.condition < 0 ? kOtherCondition : item.condition) &&
           settings.rarities.contains(item.rarity);
}

}  // namespace

MarketTable::MarketTable(MarketDictionary dictionary, const std::vector<MarketFeaturedData>& featuredRules)
    : m_HashesDic(std::move(dictionary)), m_FeaturedProductsList(featuredRules) {
    m_MarketItems.reserve(m_HashesDic.size());
    m_Indexes.reserve(qsizetype(m_HashesDic.size()));
}

void MarketTable::Apply(ChildEvent kind, const QString& hash, const json::value& metadata) {
    const MarketHashInfo* info = m_HashesDic.find(hash);
    if (!info || metadata.is_null()) return;
    const int index = IndexOf(hash);
    Entry* entry = index < 0 ? nullptr : &m_MarketItems[index];
    if (kind != ChildEvent::ADDED && !(entry && entry->listed)) return;
    if (kind == ChildEvent::REMOVED) {
        entry->listed = false;
        --m_ListedCount;
        return;
    }

    const auto listing = MarketListing::Parse(metadata);
    if (!listing) {
        qWarning() << "[Market] Skipped a malformed listing:" << hash;
        return;
    }
    if (!entry) {
        m_Indexes.insert(hash, int(m_MarketItems.size()));
        entry = &m_MarketItems.emplace_back(MarketItem(*info, *listing), false, hash);
        entry->searchText = SearchTextOf(entry->item);
    }
    entry->item.lockTs = listing->lockTs;
    entry->item.price = listing->price;
    if (!std::exchange(entry->listed, true)) ++m_ListedCount;
}

const MarketItem* MarketTable::Find(const QString& hash) const {
    const Entry* entry = At(IndexOf(hash));
    return entry && entry->listed ? &entry->item : nullptr;
}

const MarketFeaturedData* MarketTable::FeaturedOf(const Entry& entry) const {
    if (!entry.featured) entry.featured = m_FeaturedProductsList.Find(entry.item);
    return *entry.featured;
}

std::vector<int> MarketTable::Select(const MarketSettingsData& settings, int now) const {
    struct Place {
        quint64 key;
        int index;
    };
    const std::string phrase = Utils::SearchForm(settings.searchPhrase);
    std::vector<Place> places;
    places.reserve(m_MarketItems.size());
    for (int index = 0; const Entry& entry : m_MarketItems) {
        if (entry.listed && Passes(entry.item, settings, now) && entry.searchText.find(phrase) != phrase.npos)
            places.push_back({SortKey(entry, settings.sortMode, now), index});
        ++index;
    }
    std::ranges::sort(places, std::greater(), &Place::key);

    std::vector<int> indexes(places.size());
    std::ranges::transform(places, indexes.begin(), &Place::index);
    return indexes;
}

/// The largest key comes first. The price takes the low 31 bits, and the featured rank those above.
quint64 MarketTable::SortKey(const Entry& entry, MarketSettingsData::SortMode mode, int now) const {
    using enum MarketSettingsData::SortMode;
    const auto price = quint64(entry.item.price);
    if (mode == PRICE_LOW_FIRST) return ~price;
    const MarketFeaturedData* rule = mode == FEATURED && now >= entry.item.lockTs ? FeaturedOf(entry) : nullptr;
    const auto rank = rule ? quint64(qint64(rule->priority) - std::numeric_limits<int>::min() + 1) : 0;
    return rank << 31 | price;
}
