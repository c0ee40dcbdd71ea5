/*
 * Turns one action record into what a tile shows. Setup copies the record and fixes its type, and
 * Refresh then decides by that type whether the tile is shown, and fetches a promoted offer if it
 * still lacks one. The update step keeps the changing parts current: the progress toward a
 * promoted case and the wait for a rewarded video. It does nothing until the session has user
 * data.
 */
#include "shell/home/HomeTile.h"

#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "platform/runtime/Easing.h"
#include "shell/FeaturePort.h"
#include "ui/HtmlColor.h"

namespace {

constexpr int kQuizSteps = 30;
constexpr float kSliderSpeed = 5;

bool HasQuizLeftToday() {
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    // The step counts only on the day of the last quiz: at step 30 nothing is left today, but on
    // another date the quiz is open again whatever the step.
    return user && (Utils::TimestampToDateTime(user->quizTimestamp).date() != Utils::GetDateTime().date() ||
                    user->quizStep < kQuizSteps);
}

}  // namespace

void HomeTile::Setup(const ActionConfig& config, const QString& source) {
    if (config.type.isEmpty()) return;
    m_Config = config;
    m_Source = source;
    // HomeTiles adds no tile for a type that cannot be parsed, so the fallback matters only to a
    // caller that does not check.
    m_TileType = ParseType(config.type).value_or(Type::openTab);
    m_TypeName = config.type;
    m_Image = Translator::Translate(config.enabledImage);
    if (m_TileType == Type::rewardedVideoCoins)
        m_Title = Translator::Translate(TTag::COINS_FOR_REWARDED_VIDEO, Utils::GetConfigValue("CoinsForRewarded", 2));

    // A text key is translated, so that one picture serves every language.
    const auto& texts = config.customTextByCountry;
    // The country's own text comes before the one under "default". Keys have to be in upper case
    // to match.
    m_CustomText = Translator::Translate(texts.value(Utils::CountryCode().toUpper(), texts.value("default")));
    Refresh();
}

void HomeTile::Refresh() {
    SetActive(IsWanted());
    // Tested after the tile was shown or hidden, so a hidden tile requests nothing. A tile that
    // has its offer keeps it through later refreshes.
    if (IsActive() && m_TileType == Type::promotedOffer && !m_PromotedOffer)
        FeaturePort::Get().FetchPromotedOffer(m_Config.offerIndex, {this, &HomeTile::OnOfferFetched});
}

bool HomeTile::IsWanted() const {
    FeaturePort& features = FeaturePort::Get();
    // A record that needs a payout is judged by that alone, and the rule of its type is not
    // reached.
    if (m_Config.payoutNeeded) return features.CountSuccessfulPayouts() > 0;
    switch (m_TileType) {
        case Type::openTab: return m_Config.destination != "QuizTab" || HasQuizLeftToday();
        case Type::login: return SessionManager::IsGuest();
        case Type::rewardedVideoCoins: return !features.IsRewardedVideoCapped(kVideoPlacement);
        case Type::openOfferWall: return Utils::AreTasksActive();
        case Type::promotedOffer: {
            // Until the offers are loaded the tile counts as wanted, which lets Refresh ask for
            // its offer. After that the index decides: with 3 offers, 2 passes and 3 does not.
            const auto* offers = features.GetPromotedOffers();
            return Utils::AreTasksActive() && (!offers || m_Config.offerIndex < std::ssize(*offers));
        }
        default: return true;
    }
}

void HomeTile::OnOfferFetched(const std::optional<PromotedOffer>& offer) {
    if (!offer) return SetActive(false);
    m_PromotedOffer = offer;
    m_InnerImage = offer->image_url;
    m_OfferCta = QString(offer->call_to_action).remove('\r').remove('\n');
    m_OfferName = offer->offer_name;
    m_OfferReward = CoinsText(offer->amount);
    const QString raised = Translator::Translate(m_Config.customImage);
    if (offer->amount_base > 0 && !raised.isEmpty()) m_Image = raised;
}

void HomeTile::Update() {
    const UserNode::Data* data = SessionManager::GetData();
    if (!data) return;
    // The remembered balance starts at -1, so even a balance of 0 fills the tile once. After that
    // only a change does.
    if (m_TileType == Type::casePromo && data->coins != m_CasePromoLatestUpdateCoins) UpdateCasePromo(data->coins);
    m_Slider = EaseToward(m_Slider, m_CasePromoSliderDest, kSliderSpeed);
    if (m_TileType == Type::rewardedVideoCoins) UpdateVideoTimer();
}

void HomeTile::UpdateCasePromo(int coins) {
    m_CasePromoLatestUpdateCoins = coins;
    const auto promo = GetPromoCaseConfig();
    if (!promo) return;
    const int price = promo->logic.price;
    // Capped at the price, so the bar never overshoots: at a price of 500, 200 coins aim for 0.4,
    // and 800 count as 500 and aim for 1.
    const int saved = std::min(coins, price);
    m_Image = promo->visuals.promoImage;
    m_CaseColor = HtmlColor(promo->visuals.titleColor).value_or(QString());
    m_Title = ToUpperKeepingMarkup(
        Translator::Translate(coins < price ? TTag::PROMO_CASE_CAN_BE_YOURS : TTag::PROMO_CASE_OPEN,
                              promo->visuals.titleColor, Translator::GetFromTranslations(promo->visuals.caseName)));
    m_SliderText = Fill("[1] / [2]", saved, CoinsText(price));
    m_CasePromoSliderDest = price > 0 ? float(saved) / float(price) : 1;
}

void HomeTile::UpdateVideoTimer() {
    FeaturePort& features = FeaturePort::Get();
    const int cooldown = features.GetRewardedVideoCooldownSeconds(kVideoPlacement);
    // Three states: a wait of a second or more shows the time left, a ready video shows the ready
    // text, and with neither the timer is hidden.
    m_Timer = cooldown >= 1 || features.IsRewardedVideoReady();
    m_TimerOn = cooldown < 1;
    m_TimerText = cooldown < 1 ? Translator::Translate(TTag::REWARDED_AD_READY)
                               : Utils::GetReadableTimeSpan(cooldown) + " <sprite=3>";
}
