#pragma once

#include "platform/backend/DatabaseEvent.h"
#include "store/market/FeaturedRules.h"
#include "store/market/MarketSettingsData.h"

/// The items that are both in the dictionary and listed. A sold item keeps its entry and its index, so that its tile
/// can stay in place.
class MarketTable {
public:
    struct Entry {
        MarketItem item;
        bool listed = true;
        QString hash;
        /// Looked up once: a later price does not change it.
        mutable std::optional<const MarketFeaturedData*> featured;
    };

    MarketTable() = default;
    MarketTable(MarketDictionary dictionary, const std::vector<MarketFeaturedData>& featuredRules);

    /// Follows a child of the listings' node.
    void Apply(ChildEvent kind, const QString& hash, const json::value& metadata);

    bool IsEmpty() const { return m_ListedCount == 0; }
    /// -1 for an item that was never listed.
    int IndexOf(const QString& hash) const { return m_Indexes.value(hash, -1); }
    /// Null for an index that is none. The pointer lasts until the next `Apply`.
    const Entry* At(int index) const { return size_t(index) < m_MarketItems.size() ? &m_MarketItems[index] : nullptr; }
    /// Null unless it is listed now.
    const MarketItem* Find(const QString& hash) const;
    const MarketFeaturedData* FeaturedOf(const Entry& entry) const;

    /// The indexes of the listed items that pass the filters and the search, in order.
    std::vector<int> Select(const MarketSettingsData& settings, int now) const;

private:
    /// For each entry, whether its search text holds the phrase.
    std::vector<char> Matches(const std::string& phrase) const;
    quint64 SortKey(const Entry& entry, MarketSettingsData::SortMode mode, int now) const;

    MarketDictionary m_HashesDic;
    FeaturedRules m_FeaturedProductsList;
    std::vector<Entry> m_MarketItems;
    // All that a search looks at, made ready once: the entries' texts one after another, each ended by a line break.
    // One sweep through them is much quicker than a search in each.
    std::string m_SearchTexts;
    std::vector<size_t> m_SearchTextStarts;
    QHash<QString, int> m_Indexes;
    int m_ListedCount = 0;
};
