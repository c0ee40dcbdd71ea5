#include "server/functions/AccountRemoval.h"

#include "server/accounts/Accounts.h"
#include "server/content/Content.h"
#include "server/functions/DesktopCodes.h"
#include "server/functions/Payouts.h"

namespace server {
namespace {

/// The collections under "Private/" that have a child for each user.
constexpr const char* kCollectionsByUser[] = {"AdViews",     "MultiplyOffers", "OfferProgress", "OfferStarts",
                                              "PaidAdViews", "PromoClaims",    "QuizProgress"};

void ForgetRaffleTickets(Transaction& tx, const QString& uid) {
    for (const AppVariant edition : kEditions) {
        for (const Child& raffle : tx.ChildTexts(EditionNode("Raffles", edition), {})) {
            tx.Remove(EditionNode("RaffleTickets", edition) / raffle.key / uid);
        }
    }
}

}  // namespace

json::object RemoveOwnAccount(Call& call) {
    // A feature that keeps anything about a user outside "Users/{uid}" adds its line here.
    const QString& uid = call.caller.uid;
    for (const char* collection : kCollectionsByUser) call.tx.Remove(Path("Private") / collection / uid);
    ForgetDesktopCode(call.tx, uid);
    ForgetPayouts(call.tx, uid);
    ForgetRaffleTickets(call.tx, uid);

    RemoveAccount(call.tx, uid);
    return {};
}

}  // namespace server
