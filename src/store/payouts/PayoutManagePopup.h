#pragma once

#include "store/payouts/ItemPopup.h"

/// The choice for a won skin: withdraw it to Steam, or sell it for coins.
class PayoutManagePopup : public ItemPopup, public Singleton<PayoutManagePopup> {
    VIEW_MODEL
    PROPERTY(QString, withdrawText, m_WithdrawText)
    PROPERTY(float, withdrawOpacity, m_WithdrawButtonCg, 1)
    PROPERTY(QString, sellText, m_SellText)
    PROPERTY(bool, canSell, m_SellButton)

public:
    /// Without a `sellCallback` it offers only the withdrawal. Dropped while the popup is up.
    static void Show(const Item& item, int sellPrice, Action withdrawCallback, Action sellCallback);
    Q_INVOKABLE static void Hide() { Get().Dismiss(); }

    Q_INVOKABLE void WithdrawButton();
    Q_INVOKABLE void SellButton();

protected:
    void Update() override;

private:
    Item m_Item;
    int m_SellPrice = 0;
    Action m_Withdraw;
    Action m_Sell;
};
