/*
 * Pairs a vector, which holds the entries in the order they were added, with a hash from each key
 * to its index there. Lookups go through the hash and iteration through the vector. Adding and
 * erasing must change both together, or a lookup would reach the wrong entry.
 */
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include <QHash>
#include <QString>

/// A text-keyed map that keeps its entries in the order they were added: the app reads that order as their age.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<QString, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        // A repeated key keeps its first place and takes the last value.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The value under `key`, or null. The pointer lasts until the map next gains or loses an entry.
    const Value* find(const QString& key) const {
        const auto position = m_Positions.constFind(key);
        return position == m_Positions.cend() ? nullptr : &m_Entries[*position].second;
    }
    Value* find(const QString& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    bool contains(const QString& key) const { return m_Positions.contains(key); }

    Value value(const QString& key, const Value& fallback = {}) const {
        const Value* found = find(key);
        return found ? *found : fallback;
    }

    Value& operator[](const QString& key) {
        if (Value* found = find(key)) return *found;
        // The size before the append is the index that the new entry will get.
        m_Positions.insert(key, m_Entries.size());
        return m_Entries.emplace_back(key, Value{}).second;
    }

    bool erase(const QString& key) {
        if (!contains(key)) return false;
        const size_t position = m_Positions.take(key);
        m_Entries.erase(m_Entries.begin() + position);
        // Later entries have moved down by one: with a, b and c, erasing b changes c from 2 to 1.
        // The cost grows with the number of entries behind the erased one.
        for (size_t i = position; i < m_Entries.size(); ++i) m_Positions[m_Entries[i].first] = i;
        return true;
    }

    void reserve(size_t count) {
        m_Entries.reserve(count);
        m_Positions.reserve(count);
    }

    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    const Entry& front() const { return m_Entries.front(); }
    const Entry& back() const { return m_Entries.back(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    std::vector<Entry> m_Entries;
    QHash<QString, size_t> m_Positions;
};
