/*
 * Ties the names by which the app calls the server to the code that runs. Most entries have a
 * single step. Those that need an outside service add a second and a third: the first step
 * reserves or starts something and hands over an order, the next carries it out, and the last
 * settles the outcome in the user's data. Where a refusal must free a reserved prize,
 * `ReleasePrize` follows as one more step.
 */
#include "server/functions/Functions.h"

#include "server/functions/AccountRemoval.h"
#include "server/functions/Cases.h"
#include "server/functions/DesktopCodes.h"
#include "server/functions/DiscordLinks.h"
#include "server/functions/GiftcardPayouts.h"
#include "server/functions/Payouts.h"
#include "server/functions/PendingOffers.h"
#include "server/functions/PromoCodes.h"
#include "server/functions/PromotedOffers.h"
#include "server/functions/Purchases.h"
#include "server/functions/Quiz.h"
#include "server/functions/Raffles.h"
#include "server/functions/Referrals.h"
#include "server/functions/ReviewSubmissions.h"
#include "server/functions/RobuxPayouts.h"
#include "server/functions/SkinPayouts.h"
#include "server/functions/TaskRewards.h"
#include "server/functions/UserMessages.h"

namespace server {

// The table is built on the first call and lives until the program ends, so the reference stays
// valid and callers may keep it.
const std::vector<Function>& AllFunctions() {
    // The text is what the app sends and need not match the function: "reportQuizV2" runs
    // `ReportQuiz`, "itemResale" runs `SellSkin`. Entries with `readsOnly` name their members, as
    // C++ does not let one initialiser mix named and positional ones.
    static const std::vector<Function> functions = {
        {"confirmUserInformation", ConfirmUserInformation},
        {"answerUserQuestion", AnswerUserQuestion},
        {"confirmRetentionBonusInfo", ConfirmRetentionBonusInfo},
        {.name = "getPromotedOffersList", .run = GetPromotedOffersList, .readsOnly = true},

        {"claimTaskReward", ClaimTaskReward},
        {"createDesktopCode", CreateDesktopCode},
        {"claimPromoCode", ClaimPromoCode},
        {"claimDiscordCode", ClaimDiscordCode},
        {"claimDiscordBoosterReward", ClaimDiscordBoosterReward},
        {"referralRewardClaim", ReferralRewardClaim},
        {"voteReview", VoteReview},
        {.name = "getPendingOffers", .run = GetPendingOffers, .readsOnly = true},
        {.name = "getQuizConfig", .run = GetQuizConfig, .readsOnly = true},
        {"reportQuizV2", ReportQuiz},
        {"buyRaffleTickets", BuyRaffleTickets},
        {"multiplyReward", MultiplyReward},
        {"openCase", OpenCase},

        {"purchaseGiftcard", PurchaseGiftcard},
        {"purchaseMarketItem", PurchaseMarketItem},
        {"purchaseRobux", PurchaseRobux},

        {"setTradeUrl", SetTradeUrl},
        {"itemPayout", ReserveSkin, {SendSkin, SettleSkin}},
        {"itemResale", SellSkin},
        {"giftcardPayout", ReserveGiftcard, {SendGiftcard, SettleGiftcard, ReleasePrize}},
        {"findRobuxGamepass", StartGamepassSearch, {SendGamepassSearch, SettleGamepassSearch}},
        {"robuxPayout", ReserveRobux, {SendRobux, SettleRobux, ReleasePrize}},
        {"removeAccount", RemoveOwnAccount},
    };
    return functions;
}

}  // namespace server
