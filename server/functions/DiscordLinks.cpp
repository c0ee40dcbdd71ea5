#include "server/functions/DiscordLinks.h"

#include "server/functions/TypedCode.h"

namespace server {

namespace {

constexpr std::chrono::seconds kCodeLifetime = std::chrono::hours(1);

struct IssuedCode {
    QString discordId;
    int validUntil = 0;
    QString tag;  // the member's name when the bot gave it out, for a member that a removal has left without one
};
BOOST_DESCRIBE_STRUCT(IssuedCode, (), (discordId, validUntil, tag))

struct Member {
    UserNode::Data::Discord account;
    QString uid;            // whom it is linked to
    bool rewarded = false;  // the link's reward went to a user who was removed since
};
BOOST_DESCRIBE_STRUCT(Member, (), (account, uid, rewarded))

Path CodePath(const QString& key) {
    return Path("Private/DiscordCodes") / key;
}

Path MemberPath(const QString& discordId) {
    return Path("Private/DiscordMembers") / discordId;
}

bool IsLinked(Transaction& tx, const Member& member) {
    return !member.uid.isEmpty() && tx.HasUser(member.uid);
}

/// The user's record mirrors the member. One that a removal by an earlier server left still names the removed user,
/// and from now on no longer does.
void Save(Transaction& tx, Member member) {
    if (!member.uid.isEmpty() && !tx.HasUser(member.uid)) member = {.account = member.account, .rewarded = true};
    tx.Set(MemberPath(member.account.id), member);
    if (!member.uid.isEmpty()) tx.User(member.uid).discord = member.account;
}

}  // namespace

void RecordDiscordMember(Postback& postback) {
    const Arguments& body = postback.body;
    const QString id = body.Text("discordId", 64);
    Member member = postback.tx.Find<Member>(MemberPath(id)).value_or(Member());
    member.account.id = id;
    member.account.tag = body.Text("tag", 64);
    member.account.roles = body.Find<QStringList>("roles").value_or(QStringList());
    member.account.premiumSinceTimestamp = body.Find<int>("premiumSince").value_or(0);
    Save(postback.tx, member);
}

void RecordDiscordCode(Postback& postback) {
    const auto key = CodeKey(postback.body.Text("code"));
    if (!key) throw BadRequest("\"code\" may hold only letters, digits, \"-\" and \"_\"");
    RecordDiscordMember(postback);
    const IssuedCode code{postback.body.Text("discordId"), postback.tx.Now() + int(kCodeLifetime.count()),
                          postback.body.Text("tag", 64)};
    postback.tx.Set(CodePath(*key), code, kCodeLifetime);
}

json::object ClaimDiscordCode(Call& call) {
    Transaction& tx = call.tx;
    const auto key = CodeKey(call.args.Get<QString>("code"));
    if (call.caller.IsGuest()) Refuse("SIGN_IN_TO_USE_THIS_FEATURE");
    const auto code = key ? tx.Find<IssuedCode>(CodePath(*key)) : std::nullopt;
    auto member = code && tx.Now() < code->validUntil ? tx.Find<Member>(MemberPath(code->discordId)) : std::nullopt;
    if (!member) Refuse("DISCORD_CODE_WRONG");
    if (call.User().discord || IsLinked(tx, *member)) Refuse("LINK_DISCORD_ONE_PER_ONE");

    // A member whose user was removed may link anew, but has had the reward. One that still names such a user was
    // left by a removal of an earlier server.
    const bool rewarded = member->rewarded || !member->uid.isEmpty();
    const int reward = rewarded ? 0 : std::max(0, Field(call.Config(), "DiscordLinkCoinsReward", 15));
    member->uid = call.caller.uid;
    if (member->account.tag.isEmpty()) member->account.tag = code->tag;
    Save(tx, *member);
    tx.Remove(CodePath(*key));
    call.Credit(reward);
    return {{"coins", reward}};
}

void ForgetDiscordLink(Transaction& tx, const QString& uid) {
    const auto& linked = tx.User(uid).discord;
    const auto member = linked ? tx.Find<Member>(MemberPath(linked->id)) : std::nullopt;
    if (!member || member->uid != uid) return;
    // The bot names the member anew with the next code. What stays is the member's boost, for the interval of its
    // reward, and that the link was paid.
    const auto& account = member->account;
    tx.Set(MemberPath(account.id), Member{.account = {.id = account.id,
                                                      .premiumSinceTimestamp = account.premiumSinceTimestamp,
                                                      .premiumRewardTimestamp = account.premiumRewardTimestamp},
                                          .rewarded = true});
}

json::object ClaimDiscordBoosterReward(Call& call) {
    const auto& linked = call.User().discord;
    auto member = linked ? call.tx.Find<Member>(MemberPath(linked->id)) : std::nullopt;
    if (!member || member->account.premiumSinceTimestamp <= 0) Refuse("DISCORD_BOOSTER_NO_BOOST");
    const int reward = Field(call.Config(), "DiscordBoostCoinsReward", 0);
    const int64_t days = Field(call.Config(), "DiscordBoostIntervalDays", 0);
    // Without an interval there would be no end to the claims.
    if (reward <= 0 || days <= 0) Refuse("OPTION_NOT_AVAILABLE");

    auto& account = member->account;
    const int start = std::max(account.premiumSinceTimestamp, account.premiumRewardTimestamp);
    if (call.tx.Now() < start + days * 86400) Refuse("DAILY_REWARD_NOT_AVAILABLE_YET");
    account.premiumRewardTimestamp = call.tx.Now();
    Save(call.tx, *member);
    call.Credit(reward);
    return {{"coins", reward}};
}

}  // namespace server
