/*
 * Compares the coins stored for each user with the sum of that user's ledger entries. Both come
 * from one read of the store; each user takes its sum out of the map, so what is left has no user
 * data.
 */
#include "server/money/Audit.h"

#include "server/storage/Store.h"
#include "server/tree/Nodes.h"

namespace server {

AuditReport Audit(const Settings& settings) {
    AuditReport report;
    const auto compare = [&](const std::string& uid, std::optional<int64_t> balance, int64_t sum) {
        // A missing balance equals no sum, and a negative sum is a fault even when the balance
        // agrees, as with -5 and -5.
        if (balance == sum && sum >= 0) return;
        report.faults.push_back(uid + ": the balance is " + (balance ? std::to_string(*balance) : "missing") +
                                " and the ledger sums to " + std::to_string(sum));
    };

    OpenStoreToRead(settings)->Read([&](StoreReader& store) {
        std::map<std::string, int64_t> sums = store.LedgerSums();
        store.ForEachBelow("Users", [&](const Document& document) {
            const auto segments = SplitAtSlashes(document.path);
            if (segments.back() != "data") return;
            const std::string uid(segments[1]);
            const auto data = TryFromJsonText<json::object>(document.json);
            const auto sum = sums.extract(uid);
            // Data that cannot be parsed counts as a missing balance. A user without ledger
            // entries has the sum 0, so only a balance of 0 passes.
            compare(uid, data ? TryField<int64_t>(*data, "coins") : std::nullopt, sum ? sum.mapped() : 0);
            ++report.users;
        });
        // These are removed accounts, whose entries must cancel out.
        for (const auto& [uid, sum] : sums) {
            if (sum != 0) compare(uid, std::nullopt, sum);
        }
    });
    return report;
}

}  // namespace server
