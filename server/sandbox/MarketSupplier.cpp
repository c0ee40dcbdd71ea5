/*
 * Puts back the offers that have no listing under their hash, in one transaction.
 */
#include "server/sandbox/MarketSupplier.h"

#include "core/records/MarketItem.h"
#include "server/jobs/JobRound.h"

namespace server {
namespace {

struct Offer {
    int price = 0;
    int tradeLockHours = 0;  // from when it is listed
};
BOOST_DESCRIBE_STRUCT(Offer, (), (price, tradeLockHours))

}  // namespace

void RestockMarket(JobRound& round) {
    round.Write([](Transaction& tx) {
        const auto listed = tx.Children(kMarketListingsNode);
        for (const auto& [hash, offer] : FromJson<OrderedMap<Offer>>(tx.Get("Private/SandboxMarket/offers"))) {
            // A hash still listed keeps its old price and lock, even if the offer has changed
            // since.
            if (listed.contains(hash)) continue;
            // 2 hours lock it until 7200 seconds from now; 0 stands for no lock.
            const int lockTs = offer.tradeLockHours > 0 ? tx.Now() + offer.tradeLockHours * 3600 : 0;
            tx.Set(Path(kMarketListingsNode) / hash, MarketListing{lockTs, offer.price}.Text());
        }
    });
}

}  // namespace server
