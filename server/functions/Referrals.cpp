/*
 * Ties an invited user to the inviter and rewards both, and later pays out the coins that the
 * inviter's referrals have earned. The tie is kept on both sides, as the invited user's `referrer`
 * and as an entry among the inviter's friends. AcceptInvite searches these records in both
 * directions before it adds to them, so two people cannot invite each other in turn.
 */
#include "server/functions/Referrals.h"

#include <algorithm>

#include "core/records/ReferralRules.h"
#include "server/Backend.h"
#include "server/accounts/Accounts.h"

namespace server {

Path FriendsOf(const QString& uid) {
    return Path("Private/Friends") / uid;
}

QStringList InvitersOf(Transaction& tx, const QString& uid) {
    QStringList inviters = GetAccount(tx, uid).inviters;
    if (const QString& referrer = tx.User(uid).referrer; !referrer.isEmpty()) inviters.prepend(referrer);
    return inviters;
}

namespace {

/// Whether the person that the names give invited the account, or was invited by it.
bool HasInvited(Transaction& tx, const QString& uid, const QStringList& names) {
    const QStringList inviters = InvitersOf(tx, uid);
    return std::ranges::any_of(
        names, [&](const QString& name) { return inviters.contains(name) || tx.Exists(FriendsOf(uid) / name); });
}

}  // namespace

void AcceptInvite(Postback& postback) {
    Transaction& tx = postback.tx;
    const QString uid = postback.body.Text("uid");
    const QString referrer = postback.body.Text("referrer");
    const EditionContent& edition = postback.backend.content.Of(EditionOfPackage(postback.body.Text("packageId")));
    const Account account = GetAccount(tx, uid);
    UserNode::Data& invited = tx.User(uid);
    UserNode::Data& inviter = tx.User(referrer);

    // Without the rule, an account may be up to 259,200 seconds old, with exactly three days still
    // allowed.
    const bool isNew = tx.Now() - account.createdAt <= Field(edition.rules, "InviteMaxAccountAge", 3 * 86400);
    if (account.providers.empty()) Refuse("SIGN_IN_TO_USE_THIS_FEATURE");
    // A referrer is set once, so a repeated postback for the same user pays nobody again.
    if (!isNew || !invited.referrer.isEmpty()) Refuse("OPTION_NOT_AVAILABLE");
    // Records name people rather than accounts, so that a person who came back, or whose two accounts met in one, is
    // still the friend of whoever they were before.
    if (referrer == uid || HasInvited(tx, uid, NamesOf(tx, referrer)) || HasInvited(tx, referrer, NamesOf(tx, uid)))
        Refuse("SUSPICIOUS_REFERRAL");
    if (IsBanned(tx, referrer)) Refuse("BANNED_REFERRER");

    // Both records take the person's key and not the uid, because HasInvited searches them by a
    // person's names.
    invited.referrer = PersonOf(tx, referrer);
    tx.Set(FriendsOf(referrer) / PersonOf(tx, uid), tx.Now());
    if (!inviter.referralInfo) inviter.referralInfo = UserNode::Data::ReferralInfo{};
    ++inviter.referralInfo->users;
    // A missing or negative reward counts as 0, so an invite cannot cost either side coins.
    tx.Credit(referrer, std::max(0, Field(edition.serverConfig, "ReferrerReward", 0)), "friendInvited");
    tx.Credit(uid, std::max(0, Field(edition.serverConfig, "ReceiverReward", 0)), "inviteAccepted");
}

json::object ReferralRewardClaim(Call& call) {
    // A reference, because the claim is noted through it below.
    auto& info = call.User().referralInfo;
    const auto ladder = Field<ReferralLadder>(call.Config(), "ReferralRewardsConfig");
    const int coins = info ? ClaimableReferralCoins(ladder, *info) : 0;
    if (coins == 0) Refuse("OPTION_NOT_AVAILABLE");
    // Set to the total and not raised by the payment: with 800 earned and 300 consumed it becomes
    // 800. Otherwise the same coins could be claimed again.
    info->consumedCoins = info->coins;
    call.Credit(coins);
    return {{"coins", coins}};
}

}  // namespace server
