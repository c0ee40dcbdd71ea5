#include "server/functions/AccountRemoval.h"

#include "core/records/Shops.h"
#include "server/Backend.h"
#include "server/accounts/Accounts.h"
#include "server/base/Days.h"
#include "server/content/Content.h"
#include "server/functions/AdViews.h"
#include "server/functions/Cases.h"
#include "server/functions/DesktopCodes.h"
#include "server/functions/DiscordLinks.h"
#include "server/functions/Payouts.h"
#include "server/functions/PayoutsFeed.h"
#include "server/functions/PromoCodes.h"
#include "server/functions/Quiz.h"
#include "server/functions/Raffles.h"
#include "server/functions/Referrals.h"
#include "server/functions/ReviewSubmissions.h"

namespace server {
namespace {

/// What a removed account leaves under the key of each of its credentials, a digest of the provider and the
/// provider's id for the user: only what refuses a once-only grant a second time, and no time that it does not need.
/// Other people are named by their keys, which lead to no account once it is removed.
struct Kept {
    QStringList promoCodes;  // those it claimed
    QString referrer;        // who invited it: a new account is still that friend's, and is not invited again
    QStringList inviters;    // who else invited a removed account that it had taken over
    QStringList friends;     // whom it invited: they do not invite a new account back
    QStringList people;      // the keys by which other users' records name the person
    bool desktopCodeRewarded = false;
    OrderedMap<int> purchases;    // shop key to the time of the last purchase, while its pause may still run
    OrderedMap<int> reviewVotes;  // by review id, as an earlier server kept them here
    QString votes;                // the key under which its votes on reviews are kept, once for all its credentials
    int since = 0;                // when the person's first account was made: a later one is no newer
};
BOOST_DESCRIBE_STRUCT(Kept, (),
                      (promoCodes, referrer, inviters, friends, people, desktopCodeRewarded, purchases, reviewVotes,
                       votes, since))

/// What counted toward the limits of a running day or pause, kept under each credential until the last of them ends.
struct KeptLimits {
    std::optional<RewardedAdInfo> paidAdViews;
    std::optional<QuizProgress> quiz;
    std::vector<OpeningStat> openings;
};
BOOST_DESCRIBE_STRUCT(KeptLimits, (), (paidAdViews, quiz, openings))

Path KeptPath(const QString& credential) {
    return Path("System/RemovedCredentials") / credential;
}
Path KeptLimitsPath(const QString& credential) {
    return Path("System/RemovedLimits") / credential;
}
/// A vote counts once on its review, so only one account takes it over, whichever credential it signs in with.
Path KeptVotesPath(const QString& key) {
    return Path("System/RemovedVotes") / key;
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

/// An earlier server named accounts where records now name people: the inviter's key and the friends' keys, with the
/// records of the inviter and of the friends that still name the account renamed, so that nothing leads back to it.
struct Relations {
    QString inviter;
    QStringList friends;
};

Relations RelationsOf(Transaction& tx, const QString& uid, const QString& person) {
    Relations relations{.inviter = tx.User(uid).referrer};
    if (const auto inviter = AccountNamed(tx, relations.inviter); inviter == relations.inviter) {
        relations.inviter = PersonOf(tx, *inviter);
        const Path invite = FriendsOf(*inviter) / uid;
        if (const auto time = tx.Find<int>(invite)) {
            tx.Remove(invite);
            tx.Set(FriendsOf(*inviter) / person, *time);
        }
    }
    for (QString name : ChildNames(tx, FriendsOf(uid))) {
        if (AccountNamed(tx, name) == name) {
            if (tx.User(name).referrer == uid) tx.User(name).referrer = person;
            name = PersonOf(tx, name);
        }
        relations.friends.append(name);
    }
    return relations;
}

Kept KeptOf(Call& call) {
    const QString& uid = call.caller.uid;
    const Relations relations = RelationsOf(call.tx, uid, PersonOf(call.tx, uid));
    const Account account = GetAccount(call.tx, uid);
    const UserNode::Data& user = call.User();
    Kept kept{.promoCodes = ChildNames(call.tx, Path(kPromoClaims) / uid),
              .referrer = relations.inviter,
              .inviters = account.inviters,
              .friends = relations.friends,
              .people = account.people,
              .desktopCodeRewarded = user.desktopCodeRedeemRewardClaimed > 0,
              .since = account.createdAt};
    const int pausedSince = call.tx.Now() - LongestPurchasePause(call.backend);
    for (const auto& [key, time] : user.purchases) {
        if (time > pausedSince) kept.purchases[key] = time;
    }
    return kept;
}

/// The limits that still run, and when the last of them ends.
std::pair<KeptLimits, int> KeptLimitsOf(Call& call) {
    const int now = call.tx.Now();
    KeptLimits limits{.paidAdViews = PaidViewsToday(call.tx, call.caller.uid),
                      .quiz = QuizProgressToday(call.tx, call.caller.uid)};
    int end = limits.paidAdViews || limits.quiz ? EndOfDay(now) : now;
    for (const OpeningStat& stat : call.User().openingStats) {
        const int statEnd = OpeningLimitsEnd(call, stat);
        if (statEnd <= now) continue;
        limits.openings.push_back(stat);
        end = std::max(end, statEnd);
    }
    return {limits, end};
}

/// Where the account has a vote of its own on a review, that is the one it can change.
void JoinVotes(UserNode::Data& user, const OrderedMap<int>& votes) {
    for (const auto& [review, vote] : votes) {
        if (!user.reviewVotes.contains(review)) user.reviewVotes[review] = vote;
    }
}

/// Joins what was kept to what the account has, so that of any two the stricter counts. What has no time of its own
/// takes that of the take-over.
void TakeOver(Transaction& tx, const QString& uid, const Kept& kept) {
    const auto mark = [&](const Path& path) {
        if (!tx.Exists(path)) tx.Set(path, tx.Now());
    };
    for (const QString& code : kept.promoCodes) mark(Path(kPromoClaims) / uid / code);
    for (const QString& friendId : kept.friends) mark(FriendsOf(uid) / friendId);
    AnswerTo(tx, uid, kept.people);

    // An account that was invited itself keeps its own inviter, whose share its tasks count toward; the others still
    // refuse to invite it again, or to be invited by it.
    QStringList inviters = QStringList(kept.referrer) + kept.inviters;
    inviters.removeAll(QString());
    UserNode::Data& user = tx.User(uid);
    if (user.referrer.isEmpty() && !inviters.isEmpty()) user.referrer = inviters.takeFirst();
    Account account = GetAccount(tx, uid);
    for (const QString& inviter : inviters) {
        if (inviter != user.referrer && !account.inviters.contains(inviter)) account.inviters.append(inviter);
    }
    SaveAccount(tx, uid, account);

    if (kept.desktopCodeRewarded && user.desktopCodeRedeemRewardClaimed == 0)
        user.desktopCodeRedeemRewardClaimed = tx.Now();
    for (const auto& [key, time] : kept.purchases) {
        int& last = user.purchases[key];
        last = std::max(last, time);
    }
    JoinVotes(user, kept.reviewVotes);
    // Invites and the codes for new users count an account's age: a person who comes back is not new.
    if (kept.since > 0) BackdateAccount(tx, uid, kept.since);
}

void TakeOverVotes(Transaction& tx, const QString& uid, const QString& key) {
    const auto votes = tx.Find<OrderedMap<int>>(KeptVotesPath(key));
    if (!votes) return;
    tx.Remove(KeptVotesPath(key));
    JoinVotes(tx.User(uid), *votes);
}

void TakeOverLimits(Transaction& tx, const QString& uid, const KeptLimits& limits) {
    if (limits.paidAdViews) JoinPaidViews(tx, uid, *limits.paidAdViews);
    if (limits.quiz) JoinQuizProgress(tx, uid, *limits.quiz);
    JoinOpenings(tx.User(uid), limits.openings, tx.Now());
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
    Kept kept = KeptOf(call);
    const auto [limits, limitsEnd] = KeptLimitsOf(call);
    const Account account = GetAccount(call.tx, uid);
    if (!account.credentials.isEmpty() && !call.User().reviewVotes.empty()) kept.votes = RandomKey(call.tx);
    for (const QString& credential : account.credentials) {
        call.tx.Set(KeptPath(credential), kept);
        if (limitsEnd > call.tx.Now()) {
            call.tx.Set(KeptLimitsPath(credential), limits, std::chrono::seconds(limitsEnd - call.tx.Now()));
        }
    }
    if (!kept.votes.isEmpty()) call.tx.Set(KeptVotesPath(kept.votes), call.User().reviewVotes);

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

std::optional<QString> AccountOfRemovedCredential(Transaction& tx, const Identity& identity) {
    const auto kept = tx.Find<Kept>(KeptPath(CredentialKey(identity)));
    if (!kept || kept->people.isEmpty()) return std::nullopt;
    return AccountNamed(tx, kept->people.front());
}

void TakeOverRemovedAccounts(Transaction& tx, const QString& uid) {
    for (const QString& credential : GetAccount(tx, uid).credentials) {
        const Path path = KeptPath(credential);
        if (const auto kept = tx.Find<Kept>(path)) {
            TakeOver(tx, uid, *kept);
            if (!kept->votes.isEmpty()) TakeOverVotes(tx, uid, kept->votes);
            tx.Remove(path);
        }
        // The limits end with their day or pause, and no later.
        const Path limitsPath = KeptLimitsPath(credential);
        if (const auto limits = tx.Find<KeptLimits>(limitsPath)) {
            TakeOverLimits(tx, uid, *limits);
            tx.Remove(limitsPath);
        }
    }
}

}  // namespace server
