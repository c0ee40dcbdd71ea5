#include "server/functions/AccountRemoval.h"

#include "server/accounts/Accounts.h"
#include "server/content/Content.h"
#include "server/functions/DesktopCodes.h"
#include "server/functions/Payouts.h"
#include "server/functions/PayoutsFeed.h"
#include "server/functions/Raffles.h"

namespace server {
namespace {

/// The collections under "Private/" that have a child for each user.
constexpr const char* kCollectionsByUser[] = {"AdViews",     "MultiplyOffers", "OfferProgress", "OfferStarts",
                                              "PaidAdViews", "PromoClaims",    "QuizProgress"};

/// Takes the user's tickets, and their name and picture from the raffles that show them: as the latest participant of a
/// running one, or as the winner of one that is over. The raffles still count the user, and still have a winner.
void ForgetRaffles(Transaction& tx, const QString& uid) {
    const Raffle::Winner face = PublicFaceOf(tx, uid);
    const Raffle::Winner nobody{uid, AnonymousNameOf(uid), QString()};
    for (const AppVariant edition : kEditions) {
        const Path raffles = EditionNode("Raffles", edition);
        for (const auto& [id, raffle] : tx.Children<Raffle>(raffles)) {
            tx.Remove(EditionNode("RaffleTickets", edition) / id / uid);
            const Raffle::PreviewInfo& latest = raffle.previewInfo;
            if (latest.name == face.name && latest.photoURL == face.photoURL && !latest.name.isEmpty()) {
                tx.Set(raffles / id / "previewInfo", Raffle::PreviewInfo{latest.participants, nobody.name, {}});
            }
            if (raffle.winner && raffle.winner->id == uid) tx.Set(raffles / id / "winner", nobody);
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
    ForgetRaffles(call.tx, uid);

    RemoveAccount(call.tx, uid);
    return {};
}

}  // namespace server
