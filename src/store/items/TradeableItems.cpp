/*
 * Fetches the items for a list of metadata keys, one query for each key not yet cached, and
 * answers with a mixed selection from the cache. The queries run side by side, and the routine
 * waits for all of them.
 */
#include "store/items/TradeableItems.h"

#include "core/backend/Database.h"
#include "core/records/CaseRules.h"
#include "store/cases/Cases.h"

namespace {

constexpr int kCacheSeconds = 30;

/// As many as any case shows of that kind.
int QueryLimit(const QString& key) {
    std::optional<int> most;
    if (const auto* cases = Cases::GetCasesConfig()) {
        for (const CaseConfig& config : *cases) {
            for (const Reward& reward : config.logic.items) {
                if (key.startsWith(ItemKind(reward))) most = std::max(most.value_or(0), reward.maxDisplayed);
            }
        }
    }
    // Without a matching reward the limit is 10; a most of 2 is raised to 4.
    return std::max(most.value_or(10), 4);
}

}  // namespace

void TradeableItems::GetAvailable(QStringList metadatas, Callback<bool, const Items&> callback) {
    Get().Start(Get().Fetch(std::move(metadatas), std::move(callback)));
}

Routine TradeableItems::Fetch(QStringList metadatas, Callback<bool, const Items&> callback) {
    int pending = 0;
    bool success = true;
    for (const QString& key : std::as_const(metadatas)) {
        if (m_Items.contains(key)) continue;
        // The lambda refers to the routine's own variables, so the routine must not end before the
        // last answer. The key is copied, as the loop moves on.
        const auto answered = [&, key](bool ok, const json::value& answer) {
            if (ok) Store(key, answer);
            // A failed key is not stored, so a later call queries it again.
            success &= ok;
            --pending;
        };
        ++pending;
        Database::GetOnce("Items", "metadata", key, QueryLimit(key), {this, answered}, kCacheSeconds);
    }
    // Even with everything cached, the callback comes a frame later, not from within the call.
    co_await NextFrame();
    co_await Until([&] { return pending == 0; });
    callback(success, GetAvailableItems(metadatas));
}

void TradeableItems::Store(const QString& key, const json::value& answer) {
    Items items;
    for (const auto& [id, item] : FromJson<OrderedMap<Item>>(answer)) items.push_back(std::make_shared<Item>(item));
    m_Items[key] = std::move(items);
}

TradeableItems::Items TradeableItems::GetAvailableItems(QStringList metadatas) const {
    Items result;
    const auto isNew = [&](const auto& item) { return IsItemAvailable(*item) && !std::ranges::count(result, item); };
    // The index moves on when the count is even. Keys A and B with three items each give A1, A2,
    // B1, B2, A3; A is then empty and removed, and B3 follows.
    for (qsizetype index = 0; !metadatas.empty(); index += result.size() % 2 == 0) {
        index %= metadatas.size();
        const Items cached = m_Items.value(metadatas[index]);
        if (const auto next = std::ranges::find_if(cached, isNew); next != cached.end()) {
            result.push_back(*next);
        } else {
            metadatas.removeAt(index);
        }
    }
    return result;
}
