#pragma once

#include "platform/runtime/RunState.h"
#include "shell/navigation/PopupController.h"
#include "shell/overlays/ErrorCooldown.h"
#include "shell/widgets/ButtonLoader.h"

/// Redeems a promo code, and leads to the pages that publish them.
class PromoCodePopup : public PopupController, public Singleton<PromoCodePopup> {
    VIEW_MODEL
    PROPERTY(QString, code, m_CodeInput)
    CHILD(ButtonLoader, redeemButton, m_RedeemButton)
    PROPERTY(bool, socialTiles, m_SocialTiles)
    PROPERTY(bool, instagramTile, m_InstagramTile)
    PROPERTY(bool, tikTokTile, m_TikTokTile)

public:
    /// A code that is given is redeemed once the popup has slid in.
    static void Setup(const QString& codeAutoFill);

    Q_INVOKABLE void SetCode(const QString& code) { m_CodeInput = code; }
    Q_INVOKABLE void RedeemButton();
    Q_INVOKABLE static void InstagramButton();
    Q_INVOKABLE static void TikTokButton();

protected:
    void OnShow() override;

private:
    /// The pause after a rejected code, which signing in anew does not end.
    struct RunData {
        ErrorCooldown m_ClaimErrorTime{15};
    };
};
