// Each move does one thing that a user or a sender would, and enters in the player's books what it was told.

#include "core/records/CaseRules.h"
#include "core/records/PayoutRules.h"
#include "server/functions/TaskRewards.h"
#include "server/postbacks/Postback.h"
#include "tests/server/faults/Player.h"

namespace server {
namespace {

// For AnyOf where there is nothing to leave out.
constexpr auto kAny = [](const auto&) { return true; };

void FinishTask(Player& player) {
    std::vector<std::string> providers;
    for (const Sender& sender : AllSenders()) {
        // Providers are picked by how their postbacks are handled, so a newly added sender of
        // tasks joins in without a change here.
        if (sender.receive == RecordTask) providers.push_back(sender.name.toStdString());
    }
    const std::string provider = providers[player.Below(providers.size())];
    const std::string offer = player.NewName();
    player.Postback("offerStarts", {{"provider", provider}, {"offer", offer}});
    player.Call("getPendingOffers");
    player.Call("getPromotedOffersList");
    // Only an accepted postback raises the count. The coins wait in the task until it is claimed.
    player.books.tasks += player.Postback(provider, {{"offer", offer}, {"coins", 1 + player.Below(20'000)}});
}

void ClaimTask(Player& player) {
    const auto task = player.AnyOf(player.data.lastTasks, kAny);
    // Without a task, or when the claim is refused, the books stay as they are.
    if (!task || !player.Call("claimTaskReward", {{"task_id", ToJson(task->first)}})) return;
    player.books.coins += task->second.coins;
    // Claiming turns one open task into coins, so both entries have to change together.
    --player.books.tasks;
}

void RedeemDesktopCode(Player& player) {
    player.Postback("desktopCodes", {{"code", player.Call("createDesktopCode").value().at("code")}});
    // A later code of the same account is still created and sent, but pays nothing.
    if (player.data.desktopCodeRedeemRewardClaimed > 0) return;
    player.books.coins += Field<int>(player.Config(), "DesktopCodeRedeemReward");
}

void ReadMessages(Player& player) {
    const std::string data = "Users/" + player.uid + "/data/";
    // The operator puts the messages there, as users may not write to their own data node.
    player.AsOperator("PUT", data + "informations/a", {{"information", "Hello"}});
    player.AsOperator("PUT", data + "questions/a", {{"question", "All well?"}});
    player.AsOperator("PUT", data + "retentionReward", {{"instantReward", 50}, {"expirationTs", INT_MAX}});
    player.Call("confirmUserInformation", {{"information_id", "a"}});
    player.Call("answerUserQuestion", {{"question_id", "a"}});
    if (player.Call("confirmRetentionBonusInfo")) player.books.coins += 50;
}

// Opens a case, for its price or for a watched ad, and sometimes multiplies the reward.
void OpenCase(Player& player) {
    const auto cases = Field<std::vector<CaseLogic>>(player.Config(), "Cases");
    const CaseLogic& logic = cases[player.Below(cases.size())];
    // An ad can replace the price only in cases that allow it, and then in about half of the
    // openings.
    const bool forRewarded = logic.dailyForRewarded && player.Below(2);
    // The ad has to be reported before the opening that uses it up.
    if (forRewarded) player.Postback("ads", {{"placement", "CaseForRewarded"}});
    const auto answer = player.Call("openCase", JsonObject({{"caseID", logic.caseID}, {"forRewarded", forRewarded}}));
    if (!answer) return;

    // The answer names the reward only by its place in the configured case. at throws if that
    // place does not exist.
    const Reward& reward = logic.items.at(Field<int>(*answer, "rewardIndex"));
    // A case for 100 coins that gives 250 adds 150. An item from it costs the 100 and counts as a
    // prize, and with an ad the price falls away.
    player.books.coins += (reward.type == "coins" ? reward.amount : 0) - (forRewarded ? 0 : logic.price);
    player.books.prizes += IsItemReward(reward);
    if (!CanBeMultiplied(reward) || player.Below(2)) return;

    player.Postback("ads", {{"placement", "CaseRewardMultiply"}});
    const auto multiplied = player.Call("multiplyReward");
    // An item that was multiplied stays one prize, and no coins change.
    if (!multiplied || reward.type != "coins") return;
    // The plain amount was booked above, so only the gain is added: 250 coins that become 500 add
    // another 250.
    player.books.coins +=
        MultipliedAmount(reward.amount, Field<float>(*multiplied, "rewardMultiplier")) - reward.amount;
}

// Finds a prize of the given kind that was neither paid out nor raffled, or nothing if there is
// none. It looks at player.data as it was last read.
std::optional<std::pair<QString, Item>> AnyUnpaid(Player& player, bool (*isOfKind)(const Item&)) {
    return player.AnyOf(player.data.payouts, [&](const Item& item) {
        return isOfKind(item) && item.payoutTimestamp <= 0 && item.raffled.isEmpty();
    });
}

void WithdrawSkin(Player& player) {
    // Set before the payout, which needs an address to send the trade to.
    player.Call("setTradeUrl", {{"tradeURL", "https://steamcommunity.com/tradeoffer/new/?partner=1&token=a"}});
    const auto skin = AnyUnpaid(player, IsSkin);
    // With no skin to send, the empty result takes the same way out as a refused payout.
    const auto sent = skin ? player.Call("itemPayout", {{"payout_id", ToJson(skin->first)}}) : std::nullopt;
    if (!sent) return;
    // Counted as soon as the payout is answered, whatever becomes of the trade. The total is later
    // compared with the stored receipts.
    ++player.table.deliveries;
    // Reports the trade as accepted, under the offer ID that the payout just returned.
    player.Postback("trades",
                    {{"payoutId", ToJson(skin->first)}, {"offerId", sent->at("offerid")}, {"accepted", true}});
}

void SellSkin(Player& player) {
    const auto skin = AnyUnpaid(player, IsSkin);
    if (!skin) return;
    const auto config = TryField<SkinsResalesConfig>(player.Config(), "SkinsResalesConfig");
    // Worked out from the player's config with the shared price rule and sent along as the amount.
    const int price = SellPriceOf(skin->second, PayoutState::READY_TO_PAYOUT, config);
    if (!player.Call("itemResale", JsonObject({{"payout_id", skin->first}, {"amount", price}}))) return;
    --player.books.prizes;
    // A sale pays no coins at once: the prize becomes a task, and its coins are booked when
    // ClaimTask claims it.
    ++player.books.tasks;
}

void RevealGiftcard(Player& player) {
    const auto card = AnyUnpaid(player, IsGiftcard);
    // The card stays in the books as a prize; only the number of deliveries grows.
    if (card && player.Call("giftcardPayout", {{"payout_id", ToJson(card->first)}})) ++player.table.deliveries;
}

// Sells the Robux to the player through a gamepass: creates the pass, reads its product data,
// names its creator in the profile and then orders the payout.
void WithdrawRobux(Player& player) {
    const auto robux = AnyUnpaid(player, IsRobux);
    if (!robux) return;
    const float rate = Field<float>(player.Config(), "GamepassCreatorEarningsRate");
    // The price is derived from the prize's amount and the share that a creator earns. value
    // throws if the item carries no Robux amount.
    const int price = GamepassPriceFor(RobuxAmountOf(robux->second).value(), rate);
    const std::string name = player.NewName().substr(0, 16);
    const json::object offer{{"username", name}, {"name", "VIP"}, {"price", price}};
    const auto id = Field<QString>(player.Send("POST", "/sandbox/roblox/gamepasses", offer).Ok().Object(), "id");
    // The order needs the product and creator IDs, which only this second request gives.
    const json::object pass =
        player.Send("GET", "/sandbox/roblox/v1/game-pass/" + id.toStdString() + "/game-pass-product-info")
            .Ok()
            .Object();
    const std::string seller = JsonText(pass.at("Creator").at("Id"));
    // The profile must name the pass's creator before the payout is ordered, so that buyer and
    // seller match.
    player.Send("PUT", "/v1/db/Users/" + player.uid + "/userManaged",
                {{"robloxUserId", seller}, {"robloxDisplayName", name}});

    player.Call("findRobuxGamepass", {{"price", price}});
    const json::object order = JsonObject({{"payout_id", robux->first},
                                           {"assetId", id},
                                           {"productId", JsonText(pass.at("ProductId"))},
                                           {"sellerId", seller},
                                           {"price", price}});
    if (player.Call("robuxPayout", order)) ++player.table.deliveries;
}

void PlayQuiz(Player& player) {
    player.Call("getQuizConfig");
    // Tries the three milestones in rising order; one that is refused does not stop the next.
    for (const int progress : {1, 2, 3}) {
        const auto answer = player.Call("reportQuizV2", {{"progress", progress}});
        if (!answer) continue;
        const QString card = Field<QString>(*answer, "acquiredReward");
        // toInt gives 0 for text that is not a whole number, so "150" counts as 150 coins while an
        // item's JSON text adds none.
        player.books.coins += Field<int>(*answer, "acquiredReward", card.toInt());
        // An item arrives as the text of a JSON object, which the opening brace gives away.
        player.books.prizes += card.startsWith('{');
    }
}

void EnterRaffle(Player& player) {
    // Raffles are not part of the user's data, so they are read anew, from the node of the
    // player's edition. Those that have a winner are passed over.
    const json::value listed = player.Read(EditionNodePath("Raffles", player.edition).toStdString());
    const auto open =
        player.AnyOf(FromJson<OrderedMap<Raffle>>(listed), [](const Raffle& each) { return !each.winner; });
    // Between 1 and 3 tickets, each at the raffle's price: 3 tickets at 20 coins take 60 from the
    // books, and only if the purchase was answered.
    const int amount = 1 + player.Below(3);
    if (open && player.Call("buyRaffleTickets", JsonObject({{"raffle_id", open->first}, {"amount", amount}})))
        player.books.coins -= amount * open->second.ticketCost;
}

void StartOverSometimes(Player& player) {
    if (player.Below(8) > 0) return;
    player.Call("removeAccount");
    // The moves that follow need an account, so a new one is made at once.
    player.SignUp();
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference may be
// kept. ClaimTask and OpenCase hold 3 of the 17 places each; StartOverSometimes holds one and acts
// one time in eight, about once in 136 moves.
const std::vector<Move>& AllMoves() {
    // Those listed twice are made twice as often.
    static const std::vector<Move> moves = {
        FinishTask,     FinishTask,    ClaimTask, ClaimTask,   ClaimTask,          RedeemDesktopCode,
        ReadMessages,   OpenCase,      OpenCase,  OpenCase,    WithdrawSkin,       SellSkin,
        RevealGiftcard, WithdrawRobux, PlayQuiz,  EnterRaffle, StartOverSometimes,
    };
    return moves;
}

}  // namespace server
