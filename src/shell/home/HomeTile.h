#pragma once

#include "core/records/CaseConfig.h"
#include "core/records/Offers.h"
#include "platform/runtime/Component.h"

/// What an action record's `type` may name.
BOOST_DEFINE_ENUM_CLASS(HomeTileType, openTab, openOfferWall, openURL, inviteFriends, rateApp, login, promotedOffer,
                        reportProblem, casePromo, rewardedVideoCoins, discord, help, popup)

/// Shows one action record, and runs such records wherever they come from.
class HomeTile : public Component {
    VIEW_MODEL

public:
    using Type = HomeTileType;

    static std::optional<Type> ParseType(const QString& name);

    /// `tile` is null unless one was tapped. `actionSource` names the origin, for analytics.
    static void ButtonAction(const ActionConfig& config, HomeTile* tile, const QString& actionSource);
    /// The promoted case that suits the balance.
    static std::optional<CaseConfig> GetPromoCaseConfig();

    void Setup(const ActionConfig& config, const QString& source);
    /// Shows or hides the tile by the rule of its type.
    void Refresh();

    Q_INVOKABLE void Button() { ButtonAction(m_Config, this, m_Source); }

protected:
    void Update() override;

private:
    static constexpr auto kVideoPlacement = "ExtraCoins";

    bool IsWanted() const;
    void OnOfferFetched(const std::optional<PromotedOffer>& offer);
    void UpdateCasePromo(int coins);
    void UpdateVideoTimer();
    void WatchVideo();

    ActionConfig m_Config;
    QString m_Source;
    Type m_TileType = Type::openTab;
    std::optional<PromotedOffer> m_PromotedOffer;
    int m_CasePromoLatestUpdateCoins = -1;
    float m_CasePromoSliderDest = 0;

    PROPERTY(QString, type, m_TypeName)
    PROPERTY(QString, imageURL, m_Image)
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, customText, m_CustomText)
    // A promoted case
    PROPERTY(float, progress, m_Slider)
    PROPERTY(QString, progressText, m_SliderText)
    PROPERTY(QString, caseColor, m_CaseColor)
    // A promoted offer
    PROPERTY(QString, offerName, m_OfferName)
    PROPERTY(QString, offerCta, m_OfferCta)
    PROPERTY(QString, offerReward, m_OfferReward)
    PROPERTY(QString, offerImageURL, m_InnerImage)
    // A rewarded video: a hint that it is loading takes the timer's place while that is hidden
    PROPERTY(bool, timerShown, m_Timer)
    PROPERTY(bool, timerOn, m_TimerOn)
    PROPERTY(QString, timerText, m_TimerText)
};
