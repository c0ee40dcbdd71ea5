/*
 * Fills and drives the popup with a paid-out gift card's code. Show copies the card and sets the
 * view's properties before it presents, and the copy and redeem buttons then work from that copy,
 * so a later change to the stored item does not reach an open popup. The hint and the redeem
 * button both derive the address from the card's name.
 */
#include "store/payouts/GiftcardPayoutPopup.h"

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/text/PrizeTexts.h"
#include "core/text/Translator.h"
#include "platform/device/Device.h"
#include "shell/overlays/InfoToast.h"
#include "store/payouts/PayoutStates.h"
#include "ui/Markup.h"

namespace {

QString SupportUrl() {
    return RemoteConfig::GetString("GiftcardPayoutSupportURL");
}

// A card without a redeem address gets "-" here, and RedeemButton does nothing for it.
QString HintFor(const Item& card) {
    const QString url = Utils::GetGiftcardRedeemURL(card.name);
    if (url.isEmpty()) return "-";
    return Translator::Translate(TTag::GIFTCARD_PAYOUT_HINT, Literal(Utils::ShortAddress(url).toUpper()));
}

}  // namespace

void GiftcardPayoutPopup::Show(const Item& giftcardItem) {
    GiftcardPayoutPopup& popup = Get();
    if (popup.IsActive()) return;
    popup.m_GiftcardItem = giftcardItem;
    popup.m_RewardName = Utils::ProcessPayoutName(giftcardItem.name, true);
    popup.m_Code = giftcardItem.code;
    // A bonus needs both a name and a picture to be shown.
    popup.m_Bonus = !giftcardItem.bonusName.isEmpty() && !giftcardItem.bonusSpriteURL.isEmpty();
    popup.m_BonusName = Translator::Translate(TTag::GIFTCARD_BONUS_ITEM, Literal(giftcardItem.bonusName));
    popup.m_BonusIcon = giftcardItem.bonusSpriteURL;
    popup.m_Hint = HintFor(giftcardItem);
    popup.m_Support = !SupportUrl().isEmpty();
    popup.Present();
}

void GiftcardPayoutPopup::CopyButton() {
    if (!m_GiftcardItem) return;
    Device::Get().SetClipboard(m_GiftcardItem->code);
    InfoToast::Inform(TTag::COPIED_TO_CLIPBOARD);
}

void GiftcardPayoutPopup::RedeemButton() {
    const QString url = m_GiftcardItem ? Utils::GetGiftcardRedeemURL(m_GiftcardItem->name) : QString();
    if (url.isEmpty()) return;
    // Copied before the page opens, so that the code is ready to be pasted there.
    Device::Get().SetClipboard(m_GiftcardItem->code);
    Device::Get().OpenUrl(url);
}

void GiftcardPayoutPopup::SupportButton() {
    Device::Get().OpenUrl(SupportUrl());
    Analytics::Report("giftcardPayoutSupport");
}
