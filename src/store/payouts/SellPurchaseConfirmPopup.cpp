/*
 * Fills the confirmation popup with an item, a price and the wording for a sale or a purchase, and
 * keeps the caller's action until the user confirms.
 */
#include "store/payouts/SellPurchaseConfirmPopup.h"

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
    Show(marketItem.AsPrize(), coins, std::move(callback), purchaseVariant);
}

void SellPurchaseConfirmPopup::ConfirmButton() {
    // The action stays stored after the popup closes, so a press that comes while it is not
    // visible must not run it.
    if (!isVisible()) return;
    // Runs while the popup is still up, so a Show of this same popup from within the action would
    // be dropped.
    m_Confirm();
    Hide();
}
