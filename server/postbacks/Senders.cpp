/*
 * Lists who may send postbacks, which function handles each report and how long its ids are
 * remembered. FindSender searches the list in order and takes the first match, so two entries must
 * not share a SenderKey.
 */
#include "server/functions/AdViews.h"
#include "server/functions/DesktopCodes.h"
#include "server/functions/DiscordLinks.h"
#include "server/functions/PendingOffers.h"
#include "server/functions/Referrals.h"
#include "server/functions/ReviewSubmissions.h"
#include "server/functions/SkinPayouts.h"
#include "server/functions/TaskRewards.h"
#include "server/postbacks/Postback.h"

namespace server {

const std::vector<Sender>& AllSenders() {
    // Static because a submitted postback keeps a reference to its entry until its transaction has
    // run. Entries without a third value keep their receipts for ever.
    static const std::vector<Sender> senders = {
        {"ironSource", RecordTask},
        {"Fyber", RecordTask},
        {"TapJoy", RecordTask},
        {"OfferToro", RecordTask},
        {"ayeT-Studios", RecordTask},
        {"AdGem", RecordTask},
        {"Adjoe", RecordTask},
        {"Adtogame", RecordTask},  // the tasks of the desktop site
        {"Pollfish", RecordTask},

        {"ads", ConfirmAdView, std::chrono::days(30)},
        {"offerStarts", RecordOfferStart, std::chrono::days(30)},
        {"desktopCodes", RedeemDesktopCode, std::chrono::days(30)},
        {"trades", CloseTradeOffer},
        {"invites", AcceptInvite, std::chrono::days(30)},
        {"discordCodes", RecordDiscordCode, std::chrono::days(30)},
        {"discordMembers", RecordDiscordMember, std::chrono::days(30)},
        {"reviews", SubmitReview},
    };
    return senders;
}

}  // namespace server
