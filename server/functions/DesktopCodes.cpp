/*
 * Issues codes that a user can enter elsewhere within fifteen minutes, and finds their owner
 * again. Each is stored twice: under its own text with owner, expiry and reward, and under the
 * user's uid, through which an earlier code is found and removed.
 */
#include "server/functions/DesktopCodes.h"

namespace server {
namespace {

constexpr int kCodeLength = 8;
constexpr std::chrono::seconds kCodeLifetime = std::chrono::minutes(15);

struct IssuedCode {
    QString uid;
    int validUntil = 0;
    int reward = 0;  // for a first redemption, as the app promised it
};
BOOST_DESCRIBE_STRUCT(IssuedCode, (), (uid, validUntil, reward))

Path CodePath(const QString& code) {
    return Path("Private/DesktopCodes") / code.trimmed().toUpper();
}

Path ShownTo(const QString& uid) {
    return Path("DesktopCodes/users") / uid;
}

IssuedCode FindValid(TreeReader& tree, const QString& code, int now) {
    const auto issued = tree.Find<IssuedCode>(CodePath(code));
    // The expiry is compared here too, whatever the store still holds: a code issued at 1000 works
    // up to 1899 and fails from 1900 on.
    if (!issued || now >= issued->validUntil) throw NotFound("The code is wrong or has expired");
    return *issued;
}

}  // namespace

json::object CreateDesktopCode(Call& call) {
    Transaction& tx = call.tx;
    // This must run before the new code is stored, because it reads the old one from the entry
    // that is overwritten below.
    ForgetDesktopCode(tx, call.caller.uid);

    QString code;
    // Draws again while the code is taken, so that nobody else's is overwritten.
    do {
        code = tx.Random().Code(kCodeLength);
    } while (tx.Exists(CodePath(code)));

    const int validUntil = tx.Now() + int(kCodeLifetime.count());
    const int reward = Field(call.Config(), "DesktopCodeRedeemReward", 5);
    const json::object answer = JsonObject({{"code", code}, {"validUntil", validUntil}});
    tx.Set(CodePath(code), IssuedCode{call.caller.uid, validUntil, reward}, kCodeLifetime);
    tx.Set(ShownTo(call.caller.uid), answer, kCodeLifetime);
    return answer;
}

void ForgetDesktopCode(Transaction& tx, const QString& uid) {
    if (const auto code = tx.Find<QString>(ShownTo(uid) / "code")) tx.Remove(CodePath(*code));
    tx.Remove(ShownTo(uid));
}

void RedeemDesktopCode(Postback& postback) {
    Transaction& tx = postback.tx;
    const IssuedCode issued = FindValid(tx, postback.body.Text("code"), tx.Now());
    int& claimedAt = tx.User(issued.uid).desktopCodeRedeemRewardClaimed;
    // A code without a reward leaves the claim unmarked, so a later one can still pay.
    if (claimedAt > 0 || issued.reward <= 0) return;
    claimedAt = tx.Now();
    tx.Credit(issued.uid, issued.reward, "desktopCodeRedeem");
}

QString DesktopCodeOwner(TreeReader& tree, const QString& code, int now) {
    return FindValid(tree, code, now).uid;
}

}  // namespace server
