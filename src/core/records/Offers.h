#pragma once

#include "core/records/Configs.h"

/// One paid step of a multi-step offer.
struct CpeInstruction {
    QString name;
    int payout = 0;
    int payout_base = 0;
    bool completed = false;
};
BOOST_DESCRIBE_STRUCT(CpeInstruction, (), (name, payout, payout_base, completed))

/// A single offer of a task provider that the server has picked for the user.
struct PromotedOffer {
    QString offer_name;
    QString call_to_action;
    QString offer_url_easy;  // may hold "[USER_ID]" or "[user_id]"
    QString image_url;
    QString disclaimer;
    QString offer_desc;
    QString offer_id;
    QString provider;
    int amount = 0;       // coins; of a multi-step offer, the most that it pays
    int amount_base = 0;  // what it usually pays, when `amount` is raised
    bool is_cpe_offer = false;
    std::vector<CpeInstruction> cpe_instructions;
    std::optional<ActionConfig> action;  // runs in place of opening the address
};
BOOST_DESCRIBE_STRUCT(PromotedOffer, (),
                      (offer_name, call_to_action, offer_url_easy, image_url, disclaimer, offer_desc, offer_id,
                       provider, amount, amount_base, is_cpe_offer, cpe_instructions, action))
