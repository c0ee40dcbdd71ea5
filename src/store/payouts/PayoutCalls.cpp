/*
 * Carries out the calls behind PayoutActions: withdrawing a skin, selling it for coins and
 * requesting a gift card's code. Each goes through Call, which adds the payout id, puts up the
 * blocker and keeps m_IsCallRunning set until the answer, then runs the success step or starts the
 * error cooldown. The success steps find the item in the session by its payout id and reset its
 * reminders. A gift card's code is not read from the answer: AwaitCode waits for it to appear in
 * the session.
 */
#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/records/TradeLinks.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/util/DelayedTasks.h"
#include "core/web/ScalarText.h"
#include "platform/backend/Http.h"
#include "platform/device/Device.h"
#include "shell/device/Pages.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/overlays/InfoToast.h"
#include "store/payouts/GiftcardPayoutPopup.h"
#include "store/payouts/PayoutActions.h"
#include "store/payouts/PayoutReminders.h"
#include "store/payouts/PayoutStates.h"

namespace {

void OpenTradeOffer(const QString& offerId) {
    // The app is opened without the offer's id, which is needed only for the web page that stands
    // in when the app does not open.
    if (Utils::OpenApp("com.valvesoftware.android.steam.community")) return;
    const QString site = RemoteConfig::GetString("SteamCommunityURL", kSteamCommunityURL);
    Device::Get().OpenUrl(site + "/tradeoffer/" + UrlEncoded(offerId));
}

void AnnounceTradeOffer(const QString& offerId) {
    const QObject* owner = InfoPopup::instance;
    InfoPopup::Show(
        {.title = Translator::Translate(TTag::PAYOUT_INFO_TITLE),
         .body = Translator::Translate(TTag::PAYOUT_INFO_BODY, RemoteConfig::GetLong("SteamOfferTimeout", 10)),
         .button1 = {Translator::Translate(TTag::PAYOUT_ACCEPT_TRADE), {owner, [offerId] { OpenTradeOffer(offerId); }}},
         .button2 = {Translator::Translate(TTag::CANCEL), {owner, [] {}}, false},
         .imageURL = "resources://steam"});
}

/// The coins come as a pending reward, which shows itself once no popup is open.
void OnExchangedForCoins(const QString& payoutID) {
    PopupSwitch::StaticClose("OptionsPopup");
    Utils::ResetPayoutReminders(payoutID);
}

}  // namespace

void PayoutActions::Call(const QString& function, const WonItem& won, json::object arguments,
                         Callback<const json::object&> onSuccess) {
    const auto answered = [this, won, onSuccess](Functions::Code code, const json::object& answer) {
        // Cleared and hidden before onSuccess, because the success step of RequestCode puts the
        // blocker up again to wait for the code. In the other order that second blocker would be
        // taken down at once.
        m_IsCallRunning = false;
        InfiniteLoading::Hide();
        if (code == Functions::Code::SUCCESS) return onSuccess(answer);

        // Started for every failure, even when the item has been exchanged for coins or locked, so
        // the other tiles wait as well.
        m_PayoutErrorTime.Start();
        const QString tag = Field<QString>(answer, "error");
        if (tag == "ITEM_MONEYBACK_TOAST") OnExchangedForCoins(won.payoutID);
        if (tag == "PAYOUT_LOCKED") OnPayoutLocked(won);
    };
    m_IsCallRunning = true;
    InfiniteLoading::Show();
    arguments["payout_id"] = ToJson(won.payoutID);
    Functions::Call(function, std::move(arguments), {this, answered});
}

void PayoutActions::Withdraw(const WonItem& won) {
    // An item whose lock ends at 0 gives a negative wait and passes; with 90 seconds left the call
    // is not made.
    if (const qint64 wait = qint64(won.item.tradeLockEnd) - Utils::GetTimestamp(); wait > 0) {
        return InfoToast::Inform(Translator::Translate(TTag::PAYOUT_TRADE_LOCK, Utils::GetReadableTimeSpan(wait)));
    }
    const auto sent = [won](const json::object& answer) {
        AnnounceTradeOffer(Field<ScalarText>(answer, "offerid"));
        // Written to the session's item right away, so that its tile sees a difference at its next
        // update without waiting for a snapshot. The item is looked up now because it may have
        // gone during the call.
        if (Item* stored = Utils::FindPayoutItem(won.payoutID)) {
            stored->payoutTimestamp = Utils::GetTimestamp();
            stored->payoutCancelled = false;
        }
        // Asks the copy from the tap, since the stored item has just got its timestamp. A
        // withdrawal that was made before, or was cancelled, is thus not reported a second time.
        if (won.item.payoutTimestamp <= 0 && !won.item.payoutCancelled) Analytics::ReportItemPayout(won.item);
        Utils::ResetPayoutReminders(won.payoutID);
    };
    Call("itemPayout", won, {}, {this, sent});
}

void PayoutActions::Sell(const WonItem& won, int sellPrice) {
    const auto sold = [payoutID = won.payoutID](const json::object&) {
        // Or the reminder would be set again, should the answer be here before the snapshot.
        if (auto* data = SessionManager::GetData()) data->payouts.erase(payoutID);
        OnExchangedForCoins(payoutID);
    };
    Call("itemResale", won, {{"amount", sellPrice}}, {this, sold});
}

void PayoutActions::RequestCode(const WonItem& won) {
    const auto issued = [this, won](const json::object&) {
        AwaitCode(won.payoutID);
        Analytics::ReportItemPayout(won.item);
        Utils::ResetPayoutReminders(won.payoutID);
    };
    Call("giftcardPayout", won, {}, {this, issued});
}

void PayoutActions::AwaitCode(const QString& payoutID) {
    // Also over when the item has left the session, or the blocker would wait for a code that
    // cannot come. In that case no popup follows.
    const auto isOver = [payoutID] {
        const Item* card = Utils::FindPayoutItem(payoutID);
        return !card || !card->code.isEmpty();
    };
    const auto show = [payoutID] {
        InfiniteLoading::Hide();
        Utils::SchedulePayoutExpirationNotifications();
        if (const Item* card = Utils::FindPayoutItem(payoutID)) GiftcardPayoutPopup::Show(*card);
    };
    InfiniteLoading::Show();
    Utils::DelayedTask(isOver, {this, show});
}
