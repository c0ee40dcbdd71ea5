/*
 * Plays the ways in which a simulated player earns: tasks, codes, messages, invites, quizzes and
 * reviews. Each move sends calls and postbacks and enters in player.books what the answers
 * promised; the caller then runs Check, which sets the books against the server. Moves choose from
 * player.data, so a task that was just posted can be claimed only after a Check. Befriend,
 * PostTask and Earn are shared with other tests, and EarningMoves hands out the weighted list.
 */
#include "server/functions/TaskRewards.h"
#include "server/postbacks/Postback.h"
#include "tests/server/faults/Player.h"

namespace server {
namespace {

void FinishTask(Player& player) {
    std::vector<std::string> providers;
    for (const Sender& sender : AllSenders()) {
        // Only senders handled by RecordTask create a task to claim; the others would upset the
        // count of tasks below.
        if (sender.receive == RecordTask) providers.push_back(sender.name.toStdString());
    }
    const std::string provider = providers[player.Below(providers.size())];
    const std::string offer = player.NewName();
    player.Postback("offerStarts", {{"provider", provider}, {"offer", offer}});
    player.Call("getPendingOffers");
    player.Call("getPromotedOffersList");
    // The books count the task as one still to be claimed, and its 1 to 20,000 coins are left out
    // until ClaimTask.
    player.books.tasks += player.Postback(provider, {{"offer", offer}, {"coins", 1 + player.Below(20'000)}});
}

void ClaimTask(Player& player) {
    const auto task = player.AnyOf(player.data.lastTasks);
    if (!task || !player.Call("claimTaskReward", {{"task_id", ToJson(task->first)}})) return;
    // The amount comes from the task as it was read before the call, so a server that paid another
    // sum would not match the books.
    player.books.coins += task->second.coins;
    --player.books.tasks;
}

void RedeemDesktopCode(Player& player) {
    // value() throws when no code was given out, which ends the player's game instead of passing
    // over the refusal.
    player.Postback("desktopCodes", {{"code", player.Call("createDesktopCode").value().at("code")}});
    // The reward is for the first code only; an account that already claimed it gains nothing from
    // another.
    if (player.data.desktopCodeRedeemRewardClaimed > 0) return;
    player.books.coins += Field<int>(player.Config(), "DesktopCodeRedeemReward");
}

void ReadMessages(Player& player) {
    const std::string data = "Users/" + player.uid + "/data/";
    player.AsOperator("PUT", data + "informations/a", {{"information", "Hello"}});
    player.AsOperator("PUT", data + "questions/a", {{"question", "All well?"}});
    // The expiry is the largest int, so the bonus cannot run out during a test. The 50 must stay
    // equal to the amount booked below.
    player.AsOperator("PUT", data + "retentionReward", {{"instantReward", 50}, {"expirationTs", INT_MAX}});
    player.Call("confirmUserInformation", {{"information_id", "a"}});
    player.Call("answerUserQuestion", {{"question_id", "a"}});
    if (player.Call("confirmRetentionBonusInfo")) player.books.coins += 50;
}

/// For a function that answers what it paid.
void Claim(Player& player, const char* function, json::object arguments = {}) {
    // A call that was refused has no answer and leaves the books alone.
    if (const auto answer = player.Call(function, std::move(arguments)))
        player.books.coins += Field<int>(*answer, "coins");
}

void ClaimCodes(Player& player) {
    Claim(player, "claimPromoCode", {{"code", player.Below(2) ? "TESTCODE" : "FIRST100"}});

    const std::string code = player.NewName();
    // The new name serves as both code and Discord ID, which ties the membership sent next to the
    // same person. Both postbacks have to come before the claims that rely on them.
    player.Postback("discordCodes", {{"code", code}, {"discordId", code}, {"tag", "player"}});
    player.Postback("discordMembers", {{"discordId", code}, {"tag", "player"}, {"premiumSince", 1}});
    Claim(player, "claimDiscordCode", {{"code", code}});
    Claim(player, "claimDiscordBoosterReward");
}

void InviteFriend(Player& player) {
    // The guest gets a seed of its own, drawn from a new name of the player's.
    Player guest(player.table, player.edition, std::hash<std::string>()(player.NewName()));
    guest.SignUp();
    Befriend(player, guest);
    // The Check between the two moves brings the finished task into the guest's data, where
    // ClaimTask looks for it.
    for (const Move move : {FinishTask, ClaimTask}) {
        move(guest);
        guest.Check();
    }
    Claim(player, "referralRewardClaim");
}

void PlayQuiz(Player& player) {
    player.Call("getQuizConfig");
    const auto answer = player.Call("reportQuizV2", {{"progress", 1 + player.Below(3)}});
    if (!answer) return;
    // Coins as a number or as digits, or an item as JSON text.
    const json::value& reward = answer->at("acquiredReward");
    // The number 150 and the text "150" both give 150 coins and no prize. The JSON text of an item
    // is no int, so it adds 0 coins and one prize.
    const auto coins = reward.is_string() ? TryFromJsonText<int>(reward.get_string()) : TryFromJson<int>(reward);
    player.books.coins += coins.value_or(0);
    player.books.prizes += !coins;
}

void Review(Player& player) {
    // With only three names, reviews from different players meet on the same games.
    player.Postback("reviews", {{"offer", "Game " + std::to_string(player.Below(3))},
                                {"provider", "Fyber"},
                                {"platform", "android"},
                                {"country", "US"},
                                {"lang", "EN"},
                                {"objective", "Reach level 5"},
                                {"tips", "Keep going."},
                                {"coins", 100},
                                {"difficulty", 3},
                                {"duration", 2}});
    const auto group = player.AnyChildOf("SurveyCenter/GroupsList/US");
    const auto review =
        group ? player.AnyChildOf("SurveyCenter/GroupedSubmissions/" + group->first.toStdString()) : std::nullopt;
    if (review)
        player.Call("voteReview", JsonObject({{"groupName", group->first}, {"reviewId", review->first}, {"vote", 1}}));
}

void StartOverSometimes(Player& player) {
    // Seven times out of eight nothing happens, as most accounts should live long enough to gather
    // something.
    if (player.Below(8) > 0) return;
    player.Call("removeAccount");
    player.SignUp();
}

}  // namespace

// The guest sends the invite and names the inviter. Both are booked only if it is accepted, with
// both amounts read from the inviter's config.
void Befriend(Player& inviter, Player& guest) {
    if (guest.Postback("invites", {{"referrer", inviter.uid}, {"packageId", ToJson(PackageId(inviter.edition))}})) {
        guest.books.coins += Field<int>(inviter.Config(), "ReceiverReward");
        inviter.books.coins += Field<int>(inviter.Config(), "ReferrerReward");
    }
}

// Returns the ID that the server gave the task. It is found by the offer's name, which therefore
// has to be new, and only after Check has refreshed the data.
QString PostTask(Player& player, int coins) {
    const std::string offer = player.NewName();
    player.Postback("Fyber", {{"offer", offer}, {"coins", coins}});
    ++player.books.tasks;
    player.Check();
    for (const auto& [id, task] : player.data.lastTasks) {
        if (task.offer == ToQString(offer)) return id;
    }
    throw std::runtime_error(player.uid + " was not given the task " + offer);
}

// Leaves the count of tasks as it was: PostTask adds one and the claim takes it off. Earn(player,
// 1000) thus changes the books by 1000 coins alone.
void Earn(Player& player, int coins) {
    if (!player.Call("claimTaskReward", {{"task_id", ToJson(PostTask(player, coins))}})) return;
    player.books.coins += coins;
    --player.books.tasks;
}

// Repeats are weights: ClaimTask holds 4 of the 14 places and FinishTask 3. StartOverSometimes
// holds one and acts one time in eight, so about one move in 112 removes the account.
std::vector<Move> EarningMoves() {
    return {FinishTask,        FinishTask,   FinishTask, ClaimTask,    ClaimTask, ClaimTask, ClaimTask,
            RedeemDesktopCode, ReadMessages, ClaimCodes, InviteFriend, PlayQuiz,  Review,    StartOverSometimes};
}

}  // namespace server
