/*
 * Offers the ways out of a won skin and leaves the work to the callbacks its caller passes in.
 * Show stores them, brings the withdraw text up to date and presents; later updates keep the
 * lock's countdown current.
 */
#include "store/payouts/PayoutManagePopup.h"

#include "core/text/Formatting.h"
#include "core/util/Clock.h"
#include "store/payouts/SellPurchaseConfirmPopup.h"

void PayoutManagePopup::Show(const Item& item, int sellPrice, Action withdrawCallback, Action sellCallback) {
    PayoutManagePopup& popup = Get();
    if (popup.IsActive()) return;
    popup.m_Item = item;
    popup.m_SellPrice = sellPrice;
    // Read before the callback is moved from below, after which it could no longer be relied on.
    popup.m_SellButton = bool(sellCallback);
    popup.m_SellText = Translator::Translate(TTag::PAYOUT_MANAGE_POPUP_BUTTON_SELL, sellPrice);
    popup.m_Withdraw = std::move(withdrawCallback);
    popup.m_Sell = std::move(sellCallback);
    popup.Update();
    popup.ShowItem(item);
}

void PayoutManagePopup::Update() {
    const qint64 lockLeft = qint64(m_Item.tradeLockEnd) - Utils::GetTimestamp();
    // The dimming does not disable the button: during a lock the callback still runs, and
    // PayoutActions::Withdraw answers with the time left.
    m_WithdrawButtonCg = lockLeft > 0 ? 0.5f : 1.0f;
    m_WithdrawText = lockLeft > 0 ? Translator::Translate(TTag::PAYOUT_MANAGE_POPUP_WITHDRAW_LOCK,
                                                          Utils::GetReadableTimeSpan(lockLeft, true))
                                  : Translator::Translate(TTag::PAYOUT_MANAGE_POPUP_WITHDRAW);
}

void PayoutManagePopup::WithdrawButton() {
    if (!isVisible()) return;
    m_Withdraw();
    Hide();
}

void PayoutManagePopup::SellButton() {
    if (!isVisible() || !m_Sell) return;
    // A sale needs a second confirmation, so the callback is handed on and not run here.
    SellPurchaseConfirmPopup::Show(m_Item, m_SellPrice, m_Sell, false);
    Hide();
}
