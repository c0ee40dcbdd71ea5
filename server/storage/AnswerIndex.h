#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

namespace server {

/// Where the remembered answers of one user and key may lie: a hash of the two to row ids, in one flat table with
/// linear probing. Different pairs may share a hash and an id may point at a row that is gone or that holds another
/// pair, so a caller takes each id only as a candidate, to be checked against the row.
class AnswerIndex {
public:
    using Candidates = boost::container::small_vector<int64_t, 2>;

    static uint64_t HashOf(std::string_view uid, std::string_view key);

    /// Answers false when the pair was there already.
    bool Add(uint64_t hash, int64_t id);
    void Remove(uint64_t hash, int64_t id);
    Candidates Find(uint64_t hash) const;

    size_t Size() const { return m_Count; }

private:
    struct Slot {
        uint64_t hash = 0;
        int64_t id = 0;  // 0 for a free slot: SQLite numbers rows from 1
    };

    size_t Home(uint64_t hash) const;
    void Grow();

    std::vector<Slot> m_Slots;  // a power of two of them, at most three quarters taken
    int m_Shift = 64;
    size_t m_Count = 0;
};

/// The row ids of each user's remembered answers, by a hash of the user, so that removing a user reads only the rows
/// that may be theirs. Like AnswerIndex, it may hold an id that points at no row of the user, but never lacks one.
class UserAnswerIds {
public:
    using Ids = boost::container::small_vector<int64_t, 1>;

    static uint64_t HashOf(std::string_view uid);

    void Add(uint64_t user, int64_t id) { m_Ids[user].push_back(id); }
    /// One of the user's entries of that id, looked for from the newest.
    void RemoveNewest(uint64_t user, int64_t id);
    /// One entry of each pair of user and id, in one pass over each user's ids, however many of them go.
    void Remove(std::vector<std::pair<uint64_t, int64_t>> ids);
    /// Takes out and answers the user's ids up to `lastId`.
    Ids Take(uint64_t user, int64_t lastId);
    /// In the order they were added.
    const Ids& Find(uint64_t user) const;

private:
    boost::unordered_flat_map<uint64_t, Ids> m_Ids;
};

}  // namespace server
