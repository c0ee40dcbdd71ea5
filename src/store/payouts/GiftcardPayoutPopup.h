#pragma once

#include "core/records/Prizes.h"
#include "shell/overlays/Overlay.h"

/// Shows the code of a gift card that has been paid out.
class GiftcardPayoutPopup : public Overlay, public Singleton<GiftcardPayoutPopup> {
    VIEW_MODEL
    PROPERTY(QString, rewardName, m_RewardName)
    PROPERTY(QString, code, m_Code)
    PROPERTY(QString, hint, m_Hint)
    PROPERTY(bool, bonusShown, m_Bonus)
    PROPERTY(QString, bonusName, m_BonusName)
    PROPERTY(QString, bonusIcon, m_BonusIcon)
    PROPERTY(bool, supportShown, m_Support)

public:
    /// Dropped while the popup is up.
    static void Show(const Item& giftcardItem);

    Q_INVOKABLE void CopyButton();
    Q_INVOKABLE void RedeemButton();
    Q_INVOKABLE static void SupportButton();
    Q_INVOKABLE void Hide() { Dismiss(); }

private:
    std::optional<Item> m_GiftcardItem;
};
