#pragma once

#include <memory>

#include "core/records/Prizes.h"
#include "platform/runtime/Component.h"

/// The items that cases can still give, fetched by metadata key and kept for the run.
class TradeableItems : public Component, public Singleton<TradeableItems> {
public:
    /// The items are the cache's own: one that is marked as `granted` is not handed out again.
    using Items = std::vector<std::shared_ptr<Item>>;

    /// After a failed query it still gives the items of the other keys.
    static void GetAvailable(QStringList metadatas, Callback<bool /*success*/, const Items&> callback);
    /// From the cache alone: two items of each key in turn.
    Items GetAvailableItems(QStringList metadatas) const;

private:
    Routine Fetch(QStringList metadatas, Callback<bool, const Items&> callback);
    void Store(const QString& key, const json::value& answer);

    QHash<QString, Items> m_Items;
};
