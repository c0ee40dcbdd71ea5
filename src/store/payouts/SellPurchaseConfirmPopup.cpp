#include "store/payouts/SellPurchaseConfirmPopup.h"

#include "core/text/PrizeTexts.h"

namespace {

constexpr int kLastWear = 4;

}  // namespace

void SellPurchaseConfirmPopup::Show(const Item& payoutItem, int coins, Action callback, bool purchaseVariant) {
    SellPurchaseConfirmPopup& popup = Get();
    if (popup.IsActive()) return;
    popup.m_Title = Translator::Translate(purchaseVariant ? TTag::SELL_PURCHASE_CONFIRM_PURCHASE_TITLE
                                                          : TTag::SELL_PURCHASE_CONFIRM_SELL_TITLE);
    popup.m_ConfirmText = Translator::Translate(purchaseVariant ? TTag::SELL_PURCHASE_CONFIRM_PURCHASE_BUTTON
                                                                : TTag::SELL_PURCHASE_CONFIRM_SELL_BUTTON);
    popup.m_Price = Translator::Translate(TTag::SELL_PURCHASE_CONFIRM_PRICE, coins);
    popup.m_Confirm = std::move(callback);
    popup.ShowItem(payoutItem);
}

void SellPurchaseConfirmPopup::Show(const MarketItem& marketItem, int coins, Action callback, bool purchaseVariant) {
    const QString prefix = marketItem.stattrak ? "StatTrak™ " : marketItem.souvenir ? "Souvenir " : "";
    const Item item{
        .name = prefix + marketItem.weapon + " | " + marketItem.name,
        .tag = marketItem.condition <= kLastWear ? Utils::GetAllConditions().value(marketItem.condition) : "",
        .spriteURL = marketItem.spriteURL,
        .color = marketItem.color};
    Show(item, coins, std::move(callback), purchaseVariant);
}

void SellPurchaseConfirmPopup::ConfirmButton() {
    if (!isVisible()) return;
    m_Confirm();
    Hide();
}
