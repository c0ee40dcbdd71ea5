/*
 * Holds two in-memory indexes from hashes to row ids. AnswerIndex is an open-addressing table in
 * which a search walks from a hash's home slot to the first free one, so adding, removing and
 * growing must leave no gap between an entry and its home. UserAnswerIds keeps a list per user
 * hash, in the order of adding, and drops a list once it is empty.
 */
#include "server/storage/AnswerIndex.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace server {

uint64_t AnswerIndex::HashOf(std::string_view uid, std::string_view key) {
    const std::hash<std::string_view> hash;
    // Multiplying only the user's hash makes the order count: swapped texts give different hashes
    // as a rule, and equal ones do not cancel out to 0.
    return hash(key) ^ (hash(uid) * 0x9e3779b97f4a7c15);
}

size_t AnswerIndex::Home(uint64_t hash) const {
    // The multiplication spreads the hash's bits into the top ones, which pick the slot.
    return size_t((hash * 0x9e3779b97f4a7c15) >> m_Shift);
}

bool AnswerIndex::Add(uint64_t hash, int64_t id) {
    // Counts the entry about to come: 64 slots take 48 entries, and the 49th doubles them. An
    // empty table grows here too, so the mask below is valid and the loop finds a free slot.
    if ((m_Count + 1) * 4 > m_Slots.size() * 3) Grow();
    const size_t mask = m_Slots.size() - 1;
    size_t at = Home(hash);
    for (; m_Slots[at].id != 0; at = (at + 1) & mask) {
        if (m_Slots[at].hash == hash && m_Slots[at].id == id) return false;
    }
    m_Slots[at] = {hash, id};
    ++m_Count;
    return true;
}

void AnswerIndex::Remove(uint64_t hash, int64_t id) {
    if (m_Slots.empty()) return;
    const size_t mask = m_Slots.size() - 1;
    size_t hole = Home(hash);
    // A pair that is not there ends at a free slot, and nothing changes.
    for (; m_Slots[hole].hash != hash || m_Slots[hole].id != id; hole = (hole + 1) & mask) {
        if (m_Slots[hole].id == 0) return;
    }
    // Moves back every later slot of the run that may stand in the hole, so that no search stops short of its entry.
    for (size_t next = (hole + 1) & mask; m_Slots[next].id != 0; next = (next + 1) & mask) {
        const size_t home = Home(m_Slots[next].hash);
        // Distances are taken around the table's end. With the hole at 10 and an entry at 12, a
        // home of 11 lies after the hole, so the entry stays; a home of 10 lets it move back.
        const bool homeAfterHole = ((next - home) & mask) < ((next - hole) & mask);
        if (homeAfterHole) continue;
        m_Slots[hole] = m_Slots[next];
        hole = next;
    }
    m_Slots[hole] = {};
    --m_Count;
}

AnswerIndex::Candidates AnswerIndex::Find(uint64_t hash) const {
    Candidates ids;
    if (m_Slots.empty()) return ids;
    const size_t mask = m_Slots.size() - 1;
    // Goes on to the end of the run, since several ids may share one hash.
    for (size_t at = Home(hash); m_Slots[at].id != 0; at = (at + 1) & mask) {
        if (m_Slots[at].hash == hash) ids.push_back(m_Slots[at].id);
    }
    return ids;
}

void AnswerIndex::Grow() {
    std::vector<Slot> old(m_Slots.empty() ? 64 : 2 * m_Slots.size());
    std::swap(old, m_Slots);
    // Must be set before the entries go back in, as Home uses it. For 64 slots the shift is 58,
    // which leaves the top six bits, 0 to 63.
    m_Shift = 64 - std::countr_zero(m_Slots.size());
    // Add counts the entries anew. It cannot grow the table again here, because they fill at most
    // three eighths of the doubled size.
    m_Count = 0;
    for (const Slot& slot : old) {
        if (slot.id != 0) Add(slot.hash, slot.id);
    }
}

uint64_t UserAnswerIds::HashOf(std::string_view uid) {
    return std::hash<std::string_view>()(uid);
}

void UserAnswerIds::RemoveNewest(uint64_t user, int64_t id) {
    const auto found = m_Ids.find(user);
    if (found == m_Ids.end()) return;
    Ids& ids = found->second;
    // The base of a reverse iterator points one past its element, hence the step before erasing.
    if (const auto at = std::ranges::find(ids.rbegin(), ids.rend(), id); at != ids.rend())
        ids.erase(std::next(at).base());
    if (ids.empty()) m_Ids.erase(found);
}

void UserAnswerIds::Remove(std::vector<std::pair<uint64_t, int64_t>> ids) {
    if (ids.empty()) return;
    // Sorting brings each user's pairs together and orders the ids within them, so a group's first
    // and last are its least and greatest.
    std::ranges::sort(ids);
    for (auto group = ids.begin(); group != ids.end();) {
        const uint64_t user = group->first;
        const auto end = std::find_if(group, ids.end(), [&](const auto& each) { return each.first != user; });
        if (const auto found = m_Ids.find(user); found != m_Ids.end()) {
            // How many entries of each id are still to go: an id may be the user's twice, once removed and once new.
            boost::unordered_flat_map<int64_t, int> going;
            for (auto each = group; each != end; ++each) ++going[each->second];
            // Mostly the oldest go, together, so most ids lie outside the range of those that go.
            const int64_t least = group->second, most = std::prev(end)->second;
            auto left = std::distance(group, end);
            // The counts are captured by reference, so they hold even if the algorithm copies the
            // predicate. With 5 and 9 to go from 5, 7, 5, 9, the first 5 and the 9 go, and 7 and
            // the second 5 stay in order.
            const auto goes = [&](int64_t id) {
                if (left == 0 || id < least || id > most) return false;
                const auto counted = going.find(id);
                if (counted == going.end() || counted->second == 0) return false;
                --counted->second;
                --left;
                return true;
            };
            Ids& kept = found->second;
            kept.erase(std::remove_if(kept.begin(), kept.end(), goes), kept.end());
            if (found->second.empty()) m_Ids.erase(found);
        }
        group = end;
    }
}

UserAnswerIds::Ids UserAnswerIds::Take(uint64_t user, int64_t lastId) {
    const auto found = m_Ids.find(user);
    if (found == m_Ids.end()) return {};
    Ids later;
    // Copied before the list is moved from. With 3, 8, 5 and a `lastId` of 5, the user keeps 8,
    // and 3 and 5 are taken.
    std::ranges::copy_if(found->second, std::back_inserter(later), [&](int64_t id) { return id > lastId; });
    Ids taken = std::move(found->second);
    taken.erase(std::remove_if(taken.begin(), taken.end(), [&](int64_t id) { return id > lastId; }), taken.end());
    if (later.empty()) {
        m_Ids.erase(found);
    } else {
        found->second = std::move(later);
    }
    return taken;
}

const UserAnswerIds::Ids& UserAnswerIds::Find(uint64_t user) const {
    // Lets an unknown user be answered by reference without adding an entry. A reference to a real
    // list holds only until the map changes.
    static const Ids kNone;
    const auto found = m_Ids.find(user);
    return found == m_Ids.end() ? kNone : found->second;
}

}  // namespace server
