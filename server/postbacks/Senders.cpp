#include "server/functions/AdViews.h"
#include "server/functions/TaskRewards.h"
#include "server/postbacks/Postback.h"

namespace server {

const std::vector<Sender>& AllSenders() {
    static const std::vector<Sender> senders = {
        {"ironSource", RecordTask},
        {"Fyber", RecordTask},
        {"TapJoy", RecordTask},
        {"OfferToro", RecordTask},
        {"ayeT-Studios", RecordTask},
        {"AdGem", RecordTask},
        {"Adjoe", RecordTask},
        {"Desktop", RecordTask},
        {"Pollfish", RecordTask},

        {"ads", ConfirmAdView, std::chrono::days(30)},
    };
    return senders;
}

}  // namespace server
