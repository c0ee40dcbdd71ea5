/*
 * Counts the available items by name and adds copies until each stock line is met, all in one
 * transaction.
 */
#include "server/sandbox/ItemSupplier.h"

#include "core/records/CaseRules.h"
#include "server/jobs/JobRound.h"

namespace server {
namespace {

struct StockLine {
    Item item;
    int copies = 1;
    int tradeLockDays = 0;  // from the day that a copy is bought
};
BOOST_DESCRIBE_STRUCT(StockLine, (), (item, copies, tradeLockDays))

}  // namespace

void RestockItems(JobRound& round) {
    round.Write([](Transaction& tx) {
        QHash<QString, int> inStock;
        for (const auto& [id, item] : tx.Children<Item>("Items")) inStock[item.name] += IsItemAvailable(item);

        for (auto [key, line] : tx.Children<StockLine>("Private/SandboxStock")) {
            // Counted from this round: 7 days end the lock 604800 seconds from now.
            if (line.tradeLockDays > 0) line.item.tradeLockEnd = tx.Now() + line.tradeLockDays * 24 * 3600;
            // With 1 in stock and 3 wanted, two are added; a name not in stock starts from 0.
            for (int copies = inStock[line.item.name]; copies < line.copies; ++copies) {
                line.item.id = tx.NewId();
                tx.Set(Path("Items") / line.item.id, line.item);
            }
        }
    });
}

}  // namespace server
