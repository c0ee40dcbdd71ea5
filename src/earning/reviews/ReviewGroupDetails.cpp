#include "earning/reviews/ReviewGroupDetails.h"

#include "core/analytics/Analytics.h"
#include "core/text/Translator.h"
#include "earning/offers/PromotedOfferPopup.h"
#include "earning/offers/PromotedOffers.h"
#include "earning/reviews/Reviews.h"
#include "earning/tasks/Tasks.h"
#include "ui/Markup.h"

namespace {

constexpr auto kSource = "Reviews";
constexpr double kSwipeSeconds = 0.25;
constexpr float kShortestSwipe = 0.05f;

/// For the two providers that last had the group.
std::vector<OfferwallButton> OfferwallButtons(const ReviewsGroup& group) {
    static const QStringList walls{"ironSource", "Fyber", "TapJoy",   "OfferToro", "ayeT-Studios",
                                   "AdGem",      "Adjoe", "Pollfish", "Desktop"};
    std::vector providers(group.providers.begin(), group.providers.end());
    std::ranges::stable_sort(providers, std::greater(), [](const auto& entry) { return entry.second.updateTs; });

    std::vector<OfferwallButton> buttons;
    for (QString name : providers | std::views::take(2) | std::views::keys) {
        if (!walls.contains(name.replace("Adtogame", "Desktop"))) continue;
        const QString tile = name == "ironSource" ? "IronSource" : name;
        buttons.push_back(
            {name, Translator::Translate(TTag::REVIEWS_OPEN_OFFERWALL, tile), Tasks::IsOfferwallAvailable(tile)});
    }
    return buttons;
}

/// Whether one name holds the other, whatever their case and blanks. An empty one matches nothing.
bool NamesMatch(const QString& first, const QString& second) {
    const QString a = first.toLower().remove(' ');
    const QString b = second.toLower().remove(' ');
    return !a.isEmpty() && !b.isEmpty() && (a.contains(b) || b.contains(a));
}

}  // namespace

void ReviewGroupDetails::Setup(const QString& groupName, const ReviewsGroup& group) {
    if (!instance) return;
    ReviewGroupDetails& page = *instance;
    page.ShowFacts(groupName, group);
    page.m_Category = group.genre.isEmpty()
                          ? QString()
                          : Translator::Translate(TTag::REVIEWS_CATEGORY, Literal(group.genre.toUpper()));
    page.m_OfferwallsButtons.Set(OfferwallButtons(group));
    page.m_Comments.Setup(groupName, group);
    page.SetOn(true);
}

void ReviewGroupDetails::Refresh() {
    if (instance && instance->IsActive()) Setup(instance->GroupName(), instance->GetGroup());
}

void ReviewGroupDetails::BackButtonStatic() {
    if (instance) instance->BackButton();
}

void ReviewGroupDetails::SetOn(bool isOn) {
    SetActive(isOn);
    Reviews::Get().SetActive(!isOn);
}

// The server may have grouped anew while the user was on another tab.
void ReviewGroupDetails::OnShow() {
    Reviews::ReloadUnderDetails();
}

bool ReviewGroupDetails::OnBackKey() {
    BackButton();
    return true;
}

void ReviewGroupDetails::OpenOfferwall(const QString& provider) const {
    const PromotedOffer* best = nullptr;
    if (const auto* offers = PromotedOffers::GetAllOffers()) {
        for (const PromotedOffer& offer : *offers) {
            const bool matches =
                NamesMatch(offer.offer_name, GroupName()) || NamesMatch(offer.offer_name, GetGroup().title);
            if (offer.provider == provider && matches && (!best || offer.amount > best->amount)) best = &offer;
        }
    }
    if (best) return PromotedOfferPopup::Setup(*best, kSource, GroupName(), provider == "Fyber");
    Tasks::OpenOfferWallStatic(provider, kSource);
    Analytics::Report("reviewCenterOfferwallOpened", {{"provider", provider}});
}

void ReviewGroupDetails::PointerDown(float x, float y) {
    m_MouseDownTime = Time::Real();
    m_MouseDownPosX = x;
    m_MouseDownPosY = y;
}

void ReviewGroupDetails::PointerUp(float x, float y) {
    const float right = x - m_MouseDownPosX;
    const bool isQuick = Time::Real() - m_MouseDownTime < kSwipeSeconds;
    if (isQuick && right > kShortestSwipe && right > 2 * std::abs(y - m_MouseDownPosY)) BackButton();
}
