/*
 * Keeps the market's entries in memory, fed by database events through Apply and read through Find
 * and Select. Entries are only appended; a removed listing is merely marked, so the indexes held
 * by rows and tiles stay valid and a sold item can still be shown. The search texts of all entries
 * lie in one string, and m_SearchTextStarts holds, under the same index as the entry, where each
 * one's texts begin.
 */
#include "store/market/MarketTable.h"

#include <functional>

#include "core/text/Names.h"

namespace {

/// The texts that a search looks at, each in its search form. No phrase holds a line break, so none matches across
/// two of them.
void AddSearchText(std::string& texts, const MarketItem& item) {
    const size_t start = texts.size();
    for (const QString* part : {&item.marketTag, &item.weapon, &item.name, &item.type}) {
        const size_t end = texts.size();
        Utils::AppendSearchForm(texts, *part);
        // Only a part that the texts so far do not hold yet adds anything to find.
        const std::string_view form = std::string_view(texts).substr(end);
        // If weapon and type are both "Sticker", the second is found in the first and cut off
        // again. An empty form counts as found too. The views are made after the append, which can
        // move the string's buffer.
        if (std::string_view(texts).substr(start, end - start).find(form) != std::string_view::npos) {
            texts.resize(end);
        } else {
            texts += '\n';
        }
    }
}

bool Passes(const MarketItem& item, const MarketSettingsData& settings, int now) {
    // Both price bounds are inclusive, and a lock that ends exactly now no longer counts. A
    // negative condition is looked up as kOtherCondition, since the settings hold only keys of the
    // conditions map.
    return item.price >= settings.minPrice && item.price <= settings.maxPrice &&
           (!settings.noTradelock || now >= item.lockTs) && (!settings.onlyStatTrak || item.stattrak) &&
           settings.conditions.contains(item.condition < 0 ? kOtherCondition : item.condition) &&
           settings.rarities.contains(item.rarity);
}

}  // namespace

MarketTable::MarketTable(MarketDictionary dictionary, const std::vector<MarketFeaturedData>& featuredRules)
    : m_HashesDic(std::move(dictionary)), m_FeaturedProductsList(featuredRules) {
    // There is at most one entry per hash of the dictionary, so this capacity suffices and adding
    // an entry does not move the others. The size comes from the member, as the parameter has been
    // moved from.
    m_MarketItems.reserve(m_HashesDic.size());
    m_Indexes.reserve(qsizetype(m_HashesDic.size()));
    m_SearchTextStarts.reserve(m_HashesDic.size());
}

void MarketTable::Apply(ChildEvent kind, const QString& hash, const json::value& metadata) {
    const MarketHashInfo* info = m_HashesDic.find(hash);
    if (!info || metadata.is_null()) return;
    const int index = IndexOf(hash);
    Entry* entry = index < 0 ? nullptr : &m_MarketItems[index];
    // Changes and removals count only for an entry that is listed. ADDED passes for a new hash,
    // for one that is listed again and for one already listed, which it just updates.
    if (kind != ChildEvent::ADDED && !(entry && entry->listed)) return;
    if (kind == ChildEvent::REMOVED) {
        entry->listed = false;
        --m_ListedCount;
        return;
    }

    const auto listing = MarketListing::Parse(metadata);
    // Checked before anything is written, so a malformed change leaves the entry with its last
    // good values.
    if (!listing) {
        qWarning() << "[Market] Skipped a malformed listing:" << hash;
        return;
    }
    if (!entry) {
        m_Indexes.insert(hash, int(m_MarketItems.size()));
        // Created as not listed, so that the exchange at the end counts it like an entry that
        // returns.
        entry = &m_MarketItems.emplace_back(MarketItem(*info, *listing), false, hash);
        // Has to precede AddSearchText, while the size of the string is still the place where this
        // entry's texts will begin.
        m_SearchTextStarts.push_back(m_SearchTexts.size());
        AddSearchText(m_SearchTexts, entry->item);
    }
    // A later listing of a known hash updates only the lock and the price; the rest stays from the
    // first one, and so the search text needs no change.
    entry->item.lockTs = listing->lockTs;
    entry->item.price = listing->price;
    if (!std::exchange(entry->listed, true)) ++m_ListedCount;
}

const MarketItem* MarketTable::Find(const QString& hash) const {
    const Entry* entry = At(IndexOf(hash));
    return entry && entry->listed ? &entry->item : nullptr;
}

const MarketFeaturedData* MarketTable::FeaturedOf(const Entry& entry) const {
    // Looked up once per entry. An empty optional means "not looked up yet", while one that holds
    // null means "no rule applies" and is remembered as well.
    if (!entry.featured) entry.featured = m_FeaturedProductsList.Find(entry.item);
    return *entry.featured;
}

std::vector<int> MarketTable::Select(const MarketSettingsData& settings, int now) const {
    struct Place {
        quint64 key;
        int index;
    };
    const std::vector<char> matches = Matches(Utils::SearchForm(settings.searchPhrase));
    std::vector<Place> places;
    places.reserve(m_MarketItems.size());
    // The key is worked out once per entry here, rather than at each comparison of the sort.
    for (int index = 0; const Entry& entry : m_MarketItems) {
        if (matches[index] && entry.listed && Passes(entry.item, settings, now))
            places.push_back({SortKey(entry, settings.sortMode, now), index});
        ++index;
    }
    std::ranges::sort(places, std::greater(), &Place::key);

    std::vector<int> indexes(places.size());
    std::ranges::transform(places, indexes.begin(), &Place::index);
    return indexes;
}

std::vector<char> MarketTable::Matches(const std::string& phrase) const {
    // No phrase is no restriction.
    if (phrase.empty()) return std::vector<char>(m_MarketItems.size(), true);
    std::vector<char> matches(m_MarketItems.size(), false);
    const std::boyer_moore_horspool_searcher searcher(phrase.begin(), phrase.end());
    const auto end = m_SearchTexts.end();
    // Only moves forward, so the whole search is one pass over the string. With starts at 0, 20
    // and 45, a hit at 30 moves it to entry 1, and the search goes on at 45.
    size_t entry = 0;
    for (auto from = m_SearchTexts.begin(); (from = std::search(from, end, searcher)) != end;) {
        // Hits come in order, and the next one that counts is in a later entry.
        const auto at = size_t(from - m_SearchTexts.begin());
        while (entry + 1 < m_SearchTextStarts.size() && m_SearchTextStarts[entry + 1] <= at) ++entry;
        matches[entry] = true;
        // The last entry has no following start to go on from.
        if (entry + 1 == m_SearchTextStarts.size()) break;
        from = m_SearchTexts.begin() + ptrdiff_t(m_SearchTextStarts[entry + 1]);
    }
    return matches;
}

/// The largest key comes first. The price takes the low 31 bits, and the featured rank those above.
quint64 MarketTable::SortKey(const Entry& entry, MarketSettingsData::SortMode mode, int now) const {
    using enum MarketSettingsData::SortMode;
    const auto price = quint64(entry.item.price);
    // Inverting the bits turns the order round, so the lowest price has the largest key.
    if (mode == PRICE_LOW_FIRST) return ~price;
    // While its lock lasts, an item is sorted among those without a rule. In the high-first mode
    // no rule is looked up, and the price alone decides.
    const MarketFeaturedData* rule = mode == FEATURED && now >= entry.item.lockTs ? FeaturedOf(entry) : nullptr;
    // Shifts the priority so that even the smallest int gives 1, above the 0 of items without a
    // rule; a priority of 0 gives 2147483649. The largest gives 2^32, which still fits in the 33
    // bits above the price.
    const auto rank = rule ? quint64(qint64(rule->priority) - std::numeric_limits<int>::min() + 1) : 0;
    return rank << 31 | price;
}
