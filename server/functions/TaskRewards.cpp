#include "server/functions/TaskRewards.h"

#include "server/accounts/Accounts.h"
#include "server/functions/PendingOffers.h"
#include "server/functions/PromotedOffers.h"
#include "server/functions/SkinPayouts.h"

namespace server {
namespace {

int SaturatingSum(int total, int more) {
    return int(std::min<int64_t>(int64_t(total) + more, std::numeric_limits<int>::max()));
}

void AdvanceRetentionBonus(Call& call, int coins) {
    auto& bonus = call.User().retentionReward;
    if (!bonus || call.tx.Now() >= bonus->expirationTs || bonus->collectedAmount >= bonus->goalAmount) return;
    bonus->collectedAmount = SaturatingSum(bonus->collectedAmount, coins);
    if (bonus->collectedAmount >= bonus->goalAmount && bonus->bonusReward > 0) {
        call.tx.Credit(call.caller.uid, bonus->bonusReward, "retentionBonus");
    }
}

/// The inviter claims their share of this total themselves.
void CountForInviter(Call& call, const UserNode::Data::LastTask& task) {
    const std::optional<QString> inviter = AccountNamed(call.tx, call.User().referrer);
    if (!inviter) return;
    auto& info = call.tx.User(*inviter).referralInfo;
    if (!info) info = UserNode::Data::ReferralInfo{};
    info->coins = SaturatingSum(info->coins, task.coins);
    info->payoutUSD = std::min(info->payoutUSD + task.payoutUSD, std::numeric_limits<float>::max());
}

}  // namespace

void RecordTask(Postback& postback) {
    const Arguments& body = postback.body;
    const UserNode::Data::LastTask task{.id = postback.tx.NewId(),
                                        .prov = postback.sender,
                                        .offer = body.Find<QString>("offer").value_or("").left(256),
                                        .coins = body.Positive("coins"),
                                        .payoutUSD = body.Find<float>("payoutUSD").value_or(0)};
    if (task.payoutUSD < 0) throw BadRequest("\"payoutUSD\" must not be negative");
    const QString uid = body.Text("uid");
    postback.tx.User(uid).lastTasks[task.id] = task;
    ForgetOfferStart(postback.tx, uid, task.prov, task.offer);
    RecordOfferStep(postback);
}

json::object ClaimTaskReward(Call& call) {
    const QString id = call.args.Text("task_id");
    auto& pending = call.User().lastTasks;
    if (!pending.contains(id)) Refuse("OPTION_NOT_AVAILABLE");

    const UserNode::Data::LastTask task = pending.value(id);
    pending.erase(id);
    call.Credit(task.coins);
    if (task.prov != kResaleProvider) {
        AdvanceRetentionBonus(call, task.coins);
        CountForInviter(call, task);
    }
    return {{"coins", task.coins}};
}

}  // namespace server
