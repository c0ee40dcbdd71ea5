#pragma once

#include "store/payouts/GiftcardPayoutPopup.h"
#include "store/payouts/PayoutActions.h"
#include "store/payouts/PayoutManagePopup.h"
#include "store/payouts/RobuxPayoutPopup.h"
#include "store/payouts/SellPurchaseConfirmPopup.h"
#include "ui/ComponentStack.h"

/// The payouts' share of the overlays, which last across scene loads.
class PayoutOverlays : public ComponentStack {
public:
    PayoutOverlays() {
        Add<PayoutActions>();
        Push<PayoutManagePopup>();
        Push<SellPurchaseConfirmPopup>();
        Push<GiftcardPayoutPopup>();
        Push<RobuxPayoutPopup>();
    }
};
