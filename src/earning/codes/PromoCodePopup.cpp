/*
 * Redeems a typed or prefilled promo code through a server call that is tied to the redeem button.
 * Success empties the input and closes the popup, while a rejection empties it and starts a
 * cooldown that refuses further tries. The social tiles follow remote config each time the popup
 * is shown.
 */
#include "earning/codes/PromoCodePopup.h"

#include "core/backend/RemoteConfig.h"
#include "core/util/DelayedTasks.h"
#include "earning/SignedIn.h"
#include "shell/device/Pages.h"
#include "shell/overlays/LoaderCall.h"

void PromoCodePopup::Setup(const QString& codeAutoFill) {
    if (!instance) return;
    instance->m_CodeInput = codeAutoFill;
    instance->Open();
    if (!codeAutoFill.isEmpty()) Utils::DelayedTask(0.5, {instance, &PromoCodePopup::RedeemButton});
}

// Not in Setup, since a home tile opens the popup by its name alone.
void PromoCodePopup::OnShow() {
    m_InstagramTile = !RemoteConfig::GetString("InstagramURL").isEmpty();
    m_TikTokTile = !RemoteConfig::GetString("TikTokURL").isEmpty();
    m_SocialTiles = m_InstagramTile || m_TikTokTile;
}

void PromoCodePopup::RedeemButton() {
    ErrorCooldown& cooldown = RunState::Of<RunData>().m_ClaimErrorTime;
    // A press while the button is still loading ends here, so one code is not sent twice.
    if (!m_RedeemButton.IsIdle() || !CheckSignedIn() || cooldown.Refuses()) return;
    if (m_CodeInput->isEmpty()) return InfoToast::Inform(TTag::PROMO_CODES_WRONG);

    const auto redeemed = [this] {
        m_CodeInput = QString();
        Close();
    };
    // The cooldown can be captured by reference because it lives in RunState, not in this
    // function.
    const auto rejected = [this, &cooldown] {
        m_CodeInput = QString();
        cooldown.Start();
    };
    LoaderCall{.button = &m_RedeemButton,
               .function = "claimPromoCode",
               .arguments = JsonObject({{"code", *m_CodeInput}}),
               .onSuccess = {this, redeemed},
               .onError = {this, rejected}}
        .Send();
}

void PromoCodePopup::InstagramButton() {
    Utils::OpenInstagram();
}

void PromoCodePopup::TikTokButton() {
    Utils::OpenTikTok();
}
