/*
 * Shows one promoted offer and starts it, from the button or at once. Setup stores the offer with
 * its source first, because the view, the analytics events and ContinueButton all read that stored
 * copy.
 */
#include "earning/offers/PromotedOfferPopup.h"

#include "core/analytics/Analytics.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "core/web/Urls.h"
#include "platform/backend/Http.h"
#include "platform/device/Device.h"
#include "shell/home/HomeTile.h"

namespace {

// An amount of 500 with a base of 300 gives a small, faded, struck-through +300 on a line above
// the reward. A base of 0 or less leaves the reward alone. The closing alpha tag restores full
// opacity for the text that follows.
QString RewardText(const PromotedOffer& offer) {
    const QString reward = offer.is_cpe_offer ? Translator::Translate(TTag::PROMOTED_OFFER_UP_TO, offer.amount)
                                              : '+' + CoinsText(offer.amount);
    if (offer.amount_base <= 0) return reward;
    return Fill("<alpha=#55><size=45%><s>+[1]</s> <sprite=0></size><br><alpha=#ff>", offer.amount_base) + reward;
}

// Fills in both spellings of the user placeholder. Providers other than Fyber also get the
// advertising id, which is empty without a user record.
QString AddressOf(const PromotedOffer& offer) {
    QString url = offer.offer_url_easy;
    url.replace("[USER_ID]", SessionManager::GetUserID()).replace("[user_id]", SessionManager::GetUserID());
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    if (offer.provider != "Fyber") url += "&GAID=" + UrlEncoded(user ? user->advertisingId : QString());
    return Utils::ProcessURL(url);
}

}  // namespace

void PromotedOfferPopup::Setup(const PromotedOffer& offer, const QString& openingSource, const QString& sourceData,
                               bool instantRun) {
    if (!instance) return;
    instance->m_Offer = offer;
    instance->m_OpeningSource = openingSource;
    instance->m_SourceData = sourceData;
    instance->ShowOffer();
    // Reported for an instant run as well, so that such an offer counts as opened and then
    // accepted although no popup appears.
    instance->Report("promotedOfferOpened");
    instantRun ? instance->ContinueButton() : instance->Open();
}

void PromotedOfferPopup::ContinueButton() {
    // An offer that carries its own action runs it as a home tile would, and its URL is not used.
    if (m_Offer.action) {
        HomeTile::ButtonAction(*m_Offer.action, nullptr, "PromotedOfferPopup");
    } else {
        Device::Get().OpenUrl(AddressOf(m_Offer));
    }
    Report("promotedOfferAccepted");
}

void PromotedOfferPopup::ShowOffer() {
    m_CpeOffer = m_Offer.is_cpe_offer;
    m_TitleText = m_Offer.offer_name;
    m_DisclaimerText = m_Offer.disclaimer;
    // Brings the line breaks down to a plain newline and drops one space after each: "A\r\n B"
    // becomes "A\nB".
    m_DescriptionText = QString(m_Offer.offer_desc).replace("\r ", "\n").replace("\n ", "\n").replace("\r\n", "\n");
    m_RewardText = RewardText(m_Offer);
    m_Image = m_Offer.image_url;

    std::vector<OfferStepRow> steps;
    for (const CpeInstruction& step : m_Offer.cpe_instructions)
        steps.push_back({step.name, CoinsText(step.payout), step.completed});
    m_CpeInstructionsContent.Set(std::move(steps));
}

void PromotedOfferPopup::Report(const QString& event) const {
    Analytics::Report(event, {{"id", m_Offer.offer_id},
                              {"name", m_Offer.offer_name},
                              {"provider", m_Offer.provider},
                              {"source", m_OpeningSource},
                              {"sourceData", m_SourceData}});
}
