#include "server/functions/TaskRewards.h"

#include "server/functions/PromotedOffers.h"

namespace server {

void RecordTask(Postback& postback) {
    const Arguments& body = postback.body;
    const UserNode::Data::LastTask task{.id = postback.tx.NewId(),
                                        .prov = postback.sender,
                                        .offer = body.Find<QString>("offer").value_or("").left(256),
                                        .coins = body.Positive("coins"),
                                        .payoutUSD = body.Find<float>("payoutUSD").value_or(0)};
    if (task.payoutUSD < 0) throw BadRequest("\"payoutUSD\" must not be negative");
    postback.tx.User(body.Text("uid")).lastTasks[task.id] = task;
    RecordOfferStep(postback);
}

json::object ClaimTaskReward(Call& call) {
    const QString id = call.args.Text("task_id");
    auto& pending = call.User().lastTasks;
    if (!pending.contains(id)) Refuse("OPTION_NOT_AVAILABLE");

    const UserNode::Data::LastTask task = pending.value(id);
    pending.erase(id);
    call.Credit(task.coins);
    return {{"coins", task.coins}};
}

}  // namespace server
