#pragma once

#include "core/records/ReferralRules.h"
#include "earning/referral/ReferralLevel.h"
#include "shell/navigation/PopupController.h"
#include "shell/widgets/ButtonLoader.h"

/// The user's invite link, their level, and the share of their friends' earnings that they can collect.
class ReferralPopup : public PopupController, public Singleton<ReferralPopup> {
    VIEW_MODEL
    /// Empty while it loads.
    PROPERTY(QString, url, m_URLText)
    PROPERTY(QString, urlHint1, m_UrlHint1Text)
    PROPERTY(QString, urlHint2, m_UrlHint2Text)
    PROPERTY(QString, friendsCount, m_FriendsCountText)
    PROPERTY(QString, bonusValue, m_BonusValueText)
    PROPERTY(bool, revenueClaim, m_RevenueClaim)
    PROPERTY(QString, claimAmount, m_RevenueClaimAmountText)
    CHILD(ButtonLoader, buttonLoader, m_ButtonLoader)
    CHILD(ReferralLevel, level, m_Level)
    PROPERTY(QString, progressLabel, m_ProgressLabelText)
    PROPERTY(QString, progressValue, m_ProgressValueText)
    PROPERTY(QString, levelHint, m_LevelHintText)

public:
    using ReferralInfo = UserNode::Data::ReferralInfo;

    static void Setup();
    /// The index and the record of the user's level, or of the one after it; -1 below the first level.
    static std::pair<int, std::optional<ReferralRewardsConfig>> GetConfig(const ReferralInfo& info, bool next);
    static int GetClaimable(const ReferralInfo& info);

    Q_INVOKABLE void CopyButton() const;
    Q_INVOKABLE static void ShareButton();
    Q_INVOKABLE void ClaimButton();
    Q_INVOKABLE void ShowTutorial();
    Q_INVOKABLE void ShowDetailedConditions();

protected:
    void OnShow() override;
    void Update() override;

private:
    void RequestUrl();

    int m_Claimable = 0;
};
