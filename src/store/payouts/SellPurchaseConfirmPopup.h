#pragma once

#include "core/records/MarketItem.h"
#include "store/payouts/ItemPopup.h"

/// Asks before a won skin is sold, or one of the market is bought.
class SellPurchaseConfirmPopup : public ItemPopup, public Singleton<SellPurchaseConfirmPopup> {
    VIEW_MODEL
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, price, m_Price)
    PROPERTY(QString, confirmText, m_ConfirmText)

public:
    // Only the confirm button runs `callback`. Dropped while the popup is up.
    static void Show(const Item& payoutItem, int coins, Action callback, bool purchaseVariant);
    static void Show(const MarketItem& marketItem, int coins, Action callback, bool purchaseVariant);
    Q_INVOKABLE static void Hide() { Get().Dismiss(); }

    Q_INVOKABLE void ConfirmButton();

private:
    Action m_Confirm;
};
