#pragma once

#include "core/backend/Functions.h"
#include "core/records/Offers.h"

/// The offers that the server has picked for this user, fetched once per main scene. After a failure the next request
/// fetches again.
class PromotedOffers : public Component, public Singleton<PromotedOffers> {
public:
    using Answer = Callback<const std::optional<PromotedOffer>&>;

    /// Answers with the offer at that index, inside the call when the list is there. Callers share one fetch.
    static void Fetch(int offerIndex, Answer answer);
    static bool IsReady() { return instance && instance->m_IsReady; }
    static bool IsFetching() { return instance && instance->m_IsFetching; }
    /// Null until they are ready.
    static const std::vector<PromotedOffer>* GetAllOffers() { return IsReady() ? &instance->m_Offers : nullptr; }
    static std::optional<PromotedOffer> ChooseOffer(int offerIndex);
    /// Also drops the other offers of that id.
    static void MoveOfferToTop(const QString& offerId);

private:
    void OnAnswer(Functions::Code code, const json::object& answer);

    std::vector<PromotedOffer> m_Offers;
    std::vector<std::pair<int, Answer>> m_Waiting;
    bool m_IsFetching = false;
    bool m_IsReady = false;
};
