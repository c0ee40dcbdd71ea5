#include "server/functions/AccountRemoval.h"

#include "core/records/Shops.h"
#include "server/Backend.h"
#include "server/accounts/Accounts.h"
#include "server/content/Content.h"
#include "server/functions/DesktopCodes.h"
#include "server/functions/DiscordLinks.h"
#include "server/functions/Payouts.h"
#include "server/functions/PayoutsFeed.h"
#include "server/functions/PromoCodes.h"
#include "server/functions/Raffles.h"
#include "server/functions/Referrals.h"
#include "server/functions/ReviewSubmissions.h"

namespace server {
namespace {

/// What a removed account leaves under the key of each of its credentials, a digest of the provider and the
/// provider's id for the user: only what refuses a once-only grant a second time, and no time that it does not need.
struct Kept {
    QStringList promoCodes;  // those it claimed
    QString referrer;        // who invited it: a new account is still that friend's, and is not invited again
    QStringList friends;     // whom it invited: they do not invite a new account back
    bool desktopCodeRewarded = false;
    OrderedMap<int> purchases;    // shop key to the time of the last purchase, while its pause may still run
    OrderedMap<int> reviewVotes;  // by review id
    int since = 0;                // when the person's first account was made: a later one is no newer
};
BOOST_DESCRIBE_STRUCT(Kept, (), (promoCodes, referrer, friends, desktopCodeRewarded, purchases, reviewVotes, since))

Path KeptPath(const QString& credential) {
    return Path("System/RemovedCredentials") / credential;
}

QStringList ChildNames(Transaction& tx, const Path& path) {
    QStringList names;
    for (const auto& [name, value] : tx.Children(path)) names.append(name);
    return names;
}

int LongestPurchasePause(const Backend& backend) {
    int longest = 0;
    for (const AppVariant edition : kEditions) {
        const json::object& config = backend.content.Of(edition).serverConfig;
        for (const PurchasePause& pause :
             {PurchasePause::OfRobux(), PurchasePause::OfGiftcard({}), PurchasePause::OfMarketItem({})}) {
            longest = std::max(longest, Field(config, pause.configKey, PurchasePause::kDefaultSeconds));
        }
    }
    return longest;
}

Kept KeptOf(Call& call) {
    const UserNode::Data& user = call.User();
    Kept kept{.promoCodes = ChildNames(call.tx, Path(kPromoClaims) / call.caller.uid),
              .referrer = user.referrer,
              .friends = ChildNames(call.tx, FriendsOf(call.caller.uid)),
              .desktopCodeRewarded = user.desktopCodeRedeemRewardClaimed > 0,
              .reviewVotes = user.reviewVotes,
              .since = GetAccount(call.tx, call.caller.uid).createdAt};
    const int pausedSince = call.tx.Now() - LongestPurchasePause(call.backend);
    for (const auto& [key, time] : user.purchases) {
        if (time > pausedSince) kept.purchases[key] = time;
    }
    return kept;
}

/// Joins what was kept to what the account has, so that of any two the stricter counts. What has no time of its own
/// takes that of the take-over.
void TakeOver(Transaction& tx, const QString& uid, const Kept& kept) {
    const auto mark = [&](const Path& path) {
        if (!tx.Exists(path)) tx.Set(path, tx.Now());
    };
    for (const QString& code : kept.promoCodes) mark(Path(kPromoClaims) / uid / code);
    for (const QString& friendId : kept.friends) mark(FriendsOf(uid) / friendId);

    UserNode::Data& user = tx.User(uid);
    if (user.referrer.isEmpty()) user.referrer = kept.referrer;
    if (kept.desktopCodeRewarded && user.desktopCodeRedeemRewardClaimed == 0)
        user.desktopCodeRedeemRewardClaimed = tx.Now();
    for (const auto& [key, time] : kept.purchases) {
        int& last = user.purchases[key];
        last = std::max(last, time);
    }
    for (const auto& [review, vote] : kept.reviewVotes) {
        if (!user.reviewVotes.contains(review)) user.reviewVotes[review] = vote;
    }
    // Invites and the codes for new users count an account's age: a person who comes back is not new.
    if (kept.since > 0) BackdateAccount(tx, uid, kept.since);
}

/// Takes the user's tickets, and their name and picture from the raffles that show them: as the latest participant of a
/// running one, or as the winner of one that is over. The raffles still count the user, and still have a winner.
void ForgetRaffles(Transaction& tx, const QString& uid) {
    const Raffle::Winner nobody{uid, AnonymousNameOf(uid), QString()};
    for (const AppVariant edition : kEditions) {
        const Path raffles = EditionNode("Raffles", edition);
        for (const auto& [id, raffle] : tx.Children<Raffle>(raffles)) {
            tx.Remove(EditionNode("RaffleTickets", edition) / id / uid);
            ForgetLatestParticipant(tx, edition, id, uid);
            if (raffle.winner && raffle.winner->id == uid) tx.Set(raffles / id / "winner", nobody);
        }
    }
}

}  // namespace

json::object RemoveOwnAccount(Call& call) {
    const QString& uid = call.caller.uid;
    // A guest has no credential, and so keeps nothing: a new guest is a stranger, as one on another phone would be.
    const Kept kept = KeptOf(call);
    for (const QString& credential : GetAccount(call.tx, uid).credentials) call.tx.Set(KeptPath(credential), kept);

    // A feature that keeps anything about a user outside "Users/{uid}" and its private collections adds its line here.
    ForgetDesktopCode(call.tx, uid);
    ForgetDiscordLink(call.tx, uid);
    ForgetPayouts(call.tx, uid);
    ForgetRaffles(call.tx, uid);
    ForgetReviews(call.tx, uid);
    // Then a private collection by user goes with the layout's line that names it.
    for (const Path& node : PrivateNodesOf(uid)) call.tx.Remove(node);

    RemoveAccount(call.tx, uid);
    return {};
}

void TakeOverRemovedAccounts(Transaction& tx, const QString& uid) {
    for (const QString& credential : GetAccount(tx, uid).credentials) {
        const Path path = KeptPath(credential);
        if (const auto kept = tx.Find<Kept>(path)) {
            TakeOver(tx, uid, *kept);
            tx.Remove(path);
        }
    }
}

}  // namespace server
