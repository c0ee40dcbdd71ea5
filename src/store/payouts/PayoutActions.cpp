/*
 * Decides what a tap on a won item leads to. Begin stops if Refuses returns true, and otherwise
 * goes by the kind of item: Robux to its own popup, a skin to the manage popup with withdrawing
 * and selling as callbacks, anything else to its gift card code, which is requested if the item
 * has none yet. Refuses looks last at the error cooldown and the running call, which all tiles
 * share.
 */
#include "store/payouts/PayoutActions.h"

#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/util/Scenes.h"
#include "core/web/Urls.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/overlays/InfoToast.h"
#include "shell/profile/OptionsPopup.h"
#include "store/payouts/GiftcardPayoutPopup.h"
#include "store/payouts/PayoutManagePopup.h"
#include "store/payouts/PayoutStates.h"
#include "store/payouts/RobuxPayoutPopup.h"

namespace {

// Returns true in every case, so that a check can inform and refuse in one expression: after a &&
// the toast appears only if the left side holds.
template <class Text>
bool RefuseWith(const Text& text) {
    InfoToast::Inform(text);
    return true;
}

void ShowLockPopup(const Item& item) {
    InfoPopup::Show({.title = Translator::Translate(TTag::PAYOUT_LOCK_POPUP_TITLE),
                     .body = Translator::Translate(TTag::PAYOUT_LOCK_POPUP_BODY),
                     .button1 = {Translator::Translate(TTag::CONTINUE), {InfoPopup::instance, [] {}}},
                     .imageURL = item.spriteURL});
}

/// A trade link that is typed but not saved is saved now.
bool LacksAddress(const UserNode& user) {
    if (Utils::GetAppVariant() == AppVariant::Roblox) {
        return user.userManaged.robloxDisplayName.isEmpty() && RefuseWith(TTag::ROBLOX_FILL_NICKNAME);
    }
    if (Utils::ValidateSteamTradeURL(user.data->tradeURL)) return false;
    if (!Utils::ValidateSteamTradeURL(OptionsPopup::GetTradeUrlInputText())) return RefuseWith(TTag::FILL_TRADE_URL);
    // Saving the link uses up this tap: the payout goes on only when a later tap finds a valid
    // saved link.
    OptionsPopup::OnTradeUrlEndEditStatic();
    return true;
}

}  // namespace

void PayoutActions::Begin(const WonItem& won) {
    // The session's data is checked first because LacksAddress, called from Refuses, reads it
    // through the user node.
    if (!SessionManager::GetData() || Refuses(won.item)) return;
    if (IsRobux(won.item)) return RobuxPayoutPopup::Show(won.payoutID, won.item);
    if (IsSkin(won.item)) return ManageSkin(won);
    won.item.code.isEmpty() ? RequestCode(won) : GiftcardPayoutPopup::Show(won.item);
}

bool PayoutActions::Refuses(const Item& item) const {
    if (SessionManager::IsGuest()) return RefuseWith(TTag::SIGN_IN_TO_USE_THIS_FEATURE);
    if (AwaitsVerification(item)) {
        ShowLockPopup(item);
        return true;
    }
    if (Utils::GetPayoutStatus(item) == PayoutState::EXPIRED) return RefuseWith(TTag::ITEM_UNAVAILABLE);
    if (LacksAddress(*SessionManager::GetUserNode())) return true;

    const int retryTimeout = int(RemoteConfig::GetLong("PayoutRetryTimeout", kDefaultPayoutRetryTimeout));
    if (const int wait = RetryWaitOf(item, retryTimeout, Utils::GetTimestamp()); wait > 0) {
        return RefuseWith(Translator::Translate(TTag::PAYOUT_RETRY_TIMEOUT, Utils::GetReadableTimeSpan(wait)));
    }
    // The running call is looked at only if the cooldown does not refuse, so its toast is not
    // added to that refusal.
    return m_PayoutErrorTime.Refuses() || (m_IsCallRunning && RefuseWith(TTag::PAYOUT_MULTIPLE_CALLS));
}

void PayoutActions::ManageSkin(const WonItem& won) {
    const auto resales = Utils::GetConfigValue<std::optional<SkinsResalesConfig>>("SkinsResalesConfig");
    // Worked out once, so the price the popup shows is the one Sell sends. At 0 or below the popup
    // gets an empty Action, which it takes as having no sell button.
    const int sellPrice = SellPriceOf(won.item, Utils::GetPayoutStatus(won.item), resales);
    const Action sell{this, [this, won, sellPrice] { Sell(won, sellPrice); }};
    PayoutManagePopup::Show(won.item, sellPrice, {this, [this, won] { Withdraw(won); }},
                            sellPrice > 0 ? sell : Action());
}

void PayoutActions::OnPayoutLocked(const WonItem& won) {
    // The item may have left the session by now; the popup is shown either way, from the tapped
    // copy.
    if (Item* stored = Utils::FindPayoutItem(won.payoutID)) stored->locked = true;
    ShowLockPopup(won.item);
}
