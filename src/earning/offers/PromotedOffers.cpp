/*
 * Fetches the user's promoted offers once and then answers from the stored list. Callers that come
 * before the list is there wait in a queue behind a single request, and OnAnswer serves them all.
 * A failed request leaves the list not ready, so its callers get no offer and the next Fetch asks
 * the server again.
 */
#include "earning/offers/PromotedOffers.h"

#include "core/backend/ServerConfig.h"
#include "core/text/Translator.h"
#include "earning/ads/Ads.h"
#include "platform/Settings.h"
#include "platform/sdk/TrackingConsent.h"
#include "shell/device/VPNChecker.h"
#include "shell/links/Deeplinks.h"

namespace {

/// What the providers want to know of the device, and the offers that the last link asked for.
json::object RequestArguments() {
    const Device& device = Device::Get();
    const bool ios = Settings::Get().platform == Platform::IOS;
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    // The same id goes out under the generic, Apple and Google keys on either platform, and is
    // empty without a user record.
    const QString advertisingId = user ? user->advertisingId : QString();
    json::object arguments = JsonObject({
        {"device", "Android"},
        {"phone_version", ios ? device.Model() : QString("Unknown")},
        {"device_model", device.Model()},
        {"platform", ios ? "ios" : "android"},
        {"uuid", device.UniqueId()},
        {"version", Settings::Get().version},
        {"advertisingId", advertisingId},
        {"locale", Translator::GetLanguageISO()},
        {"os_version", device.OperatingSystem()},
        {"apple_idfa", advertisingId},
        {"apple_idfa_tracking_enabled", TrackingConsent::Get().IsAuthorized() ? "True" : "False"},
        {"google_ad_id", advertisingId},
        {"google_ad_id_limited_tracking_enabled", Ads::IsIdfaGaidTrackingEnabled ? "True" : "False"},
        {"gdpr_privacy_consent", "1"},
        {"ipv4", Utils::Ipv4()},
        {"allow_cpe_offers", "1"},
        {"vpn", VPNChecker::IsActive()},
    });
    const LinkParams* link = Deeplinks::GetParams();
    for (const char* key : {"offerProvider", "offerIDs", "offerPhrases"}) {
        // A key that the link lacks is left out of the request rather than sent empty.
        if (link && link->contains(key)) arguments[key] = ToJson(link->value(key));
    }
    return arguments;
}

}  // namespace

void PromotedOffers::Fetch(int offerIndex, Answer answer) {
    // Without an instance ChooseOffer yields nothing, so the caller still gets its answer.
    if (!instance || IsReady()) return answer(ChooseOffer(offerIndex));
    // Queued before the check below, so that a caller who arrives during a fetch is served by it.
    instance->m_Waiting.emplace_back(offerIndex, std::move(answer));
    if (std::exchange(instance->m_IsFetching, true)) return;
    Functions::Call("getPromotedOffersList", RequestArguments(), {instance, &PromotedOffers::OnAnswer});
}

std::optional<PromotedOffer> PromotedOffers::ChooseOffer(int offerIndex) {
    // An index outside the list is an ordinary case and gives no offer.
    if (!instance || offerIndex < 0 || offerIndex >= std::ssize(instance->m_Offers)) return std::nullopt;
    return instance->m_Offers[offerIndex];
}

void PromotedOffers::MoveOfferToTop(const QString& offerId) {
    if (!IsReady()) return;
    auto& offers = instance->m_Offers;
    const auto found = std::ranges::find(offers, offerId, &PromotedOffer::offer_id);
    if (found == offers.end()) return;
    // A copy, because erasing shifts the elements and would leave `found` pointing at something
    // else. From the ids A, B, C, B, moving B gives B, A, C.
    const PromotedOffer top = *found;
    std::erase_if(offers, [&](const PromotedOffer& offer) { return offer.offer_id == top.offer_id; });
    offers.insert(offers.begin(), top);
}

// Both flags are settled before anyone is answered. A callback that calls Fetch again is thus
// served at once after a success, and starts a new request after a failure.
void PromotedOffers::OnAnswer(Functions::Code code, const json::object& answer) {
    m_IsFetching = false;
    m_IsReady = code == Functions::Code::SUCCESS;
    if (m_IsReady) {
        m_Offers = Field<std::vector<PromotedOffer>>(answer, "offers");
        qInfo() << "[PromotedOffers] All offers count:" << m_Offers.size();
        for (const char* provider : {"ayeT-Studios", "Fyber"}) {
            qInfo() << "[PromotedOffers]" << provider
                    << "offers count:" << std::ranges::count(m_Offers, QString(provider), &PromotedOffer::provider);
        }
    }
    // The queue is emptied before the loop, so a Fetch from inside a callback adds to a new queue
    // and not to the one being walked.
    for (const auto& [index, waiting] : std::exchange(m_Waiting, {})) waiting(ChooseOffer(index));
}
