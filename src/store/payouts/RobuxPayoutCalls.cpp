// The popup's road: find the pass, check it, have it bought.

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "core/util/DelayedTasks.h"
#include "core/web/Web.h"
#include "platform/backend/Http.h"
#include "platform/device/Audio.h"
#include "platform/sdk/CrashReporter.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoToast.h"
#include "store/payouts/PayoutActions.h"
#include "store/payouts/PayoutReminders.h"
#include "store/payouts/PayoutStates.h"
#include "store/payouts/RobuxPayoutPopup.h"

namespace {

constexpr auto kInfoUrl = "https://economy.roblox.com/v1/game-pass/{id}/game-pass-product-info";

// With "ON" a found pass is paid out without being shown first. With "ROBLOX_ID_NOT_CHANGED" this
// happens only if the id that OnPurchased noted after the last payout equals the present one; an
// empty noted id never matches, so two empty ids do not pass for the same account. Other values
// mean no.
bool PaysOutAtOnce() {
    const QString mode = RemoteConfig::GetString("RobuxGamepassSearchInstantPayoutMode", "OFF");
    const auto* user = SessionManager::GetUserManaged();
    const bool sameAccount =
        user && !user->lastGamepassPayoutRobloxId.isEmpty() && user->lastGamepassPayoutRobloxId == user->robloxUserId;
    return mode == "ON" || (mode == "ROBLOX_ID_NOT_CHANGED" && sameAccount);
}

}  // namespace

void RobuxPayoutPopup::SearchButton() {
    if (!isVisible()) return;
    // With the search switched off in the configuration, the user goes straight to entering a pass
    // by hand.
    if (!RemoteConfig::GetBool("RobuxGamepassSearchActive", true)) return FallbackButton();
    if (m_SearchErrorTime.Refuses()) return;

    // The blocker goes up before the call, and OnSearched takes it down first, however the search
    // ended.
    UIBlocker::Show();
    SwitchTo(Panel::Searching);
    Functions::Call("findRobuxGamepass", {{"price", m_ExpectedPrice}}, {this, &RobuxPayoutPopup::OnSearched});
}

void RobuxPayoutPopup::OnSearched(Functions::Code code, const json::object& answer) {
    UIBlocker::Hide();
    const auto search = FromJson<GamepassSearch>(answer);
    if (code != Functions::Code::SUCCESS || !search.gamepass) {
        m_SearchErrorTime.Start();
        return ShowFallback(search);
    }
    // PayoutButton takes the pass from m_Input, so the found id must be there before either way
    // below is taken.
    GamepassOnValueChanged(search.gamepass->id);
    PaysOutAtOnce() ? PayoutButton() : ShowGamepass(*search.gamepass);
}

void RobuxPayoutPopup::PayoutButton() {
    if (!isVisible()) return;
    const QString id = Utils::GetGamepassIdFromString(m_Input);
    if (const auto fault = Utils::CheckGamepassId(id)) return Reject(*fault);
    // While the cooldown lasts nothing is requested. Leaving the panel matters here only for an
    // instant payout, which arrives straight from the search.
    if (m_PayoutErrorTime.Refuses()) return LeaveSearchingPanel();

    InfiniteLoading::Show();
    const QString url = RemoteConfig::GetString("RobloxGamepassInfoURL", kInfoUrl).replace("{id}", UrlEncoded(id));
    // The id is bound now, so the answer belongs to the pass that was asked for, even if the input
    // changes in the meantime.
    Web::LoadJSON<RobloxGamepassInfo>(url, 0, {this, std::bind_front(&RobuxPayoutPopup::OnGamepassInfo, this, id)});
}

void RobuxPayoutPopup::OnGamepassInfo(const QString& assetId, bool ok, const RobloxGamepassInfo& info, int code) {
    InfiniteLoading::Hide();
    // Code 0 or a server error such as 503 says nothing about the pass, so the input is kept and
    // PayoutButton is offered as the retry. Other failures, such as 404, are put down to the
    // entered id, which Reject then clears.
    if (!ok && (code == 0 || code >= 500)) {
        LeaveSearchingPanel();
        ConnectionErrorPopup::Show({this, &RobuxPayoutPopup::PayoutButton});
        return;
    }
    if (!ok) return Reject({"ROBUX_PAYOUT_WRONG_GAMEPASS_ID_OR_URL", {}, true});
    if (const auto fault = Utils::CheckGamepass(info, m_ExpectedPrice)) {
        m_PayoutErrorTime.Start();
        return Reject(*fault);
    }

    UIBlocker::Show();
    SwitchTo(Panel::Loading);
    // Product and seller come from the info just fetched, while the price is the one worked out in
    // Show.
    Functions::Call("robuxPayout",
                    JsonObject({{"payout_id", payoutID},
                                {"productId", QString(info.ProductId)},
                                {"assetId", assetId},
                                {"sellerId", QString(info.Creator.Id)},
                                {"price", m_ExpectedPrice}}),
                    {this, &RobuxPayoutPopup::OnPayoutAnswered});
}

void RobuxPayoutPopup::Reject(const GamepassFault& fault) {
    InfoToast::Inform(FillPlaceholders(Translator::Translate(fault.textKey), fault.values));
    CrashReporter::Get().Log(fault.textKey);
    // Cleared before the panel is left, because LeaveSearchingPanel carries over whatever text it
    // finds.
    if (fault.clearsInput) GamepassOnValueChanged("");
    LeaveSearchingPanel();
}

/// An instant payout that stops must not leave the user on a panel without a way out.
void RobuxPayoutPopup::LeaveSearchingPanel() {
    if (panel() != Panel::Searching) return;
    // ShowFallback empties the input, so the text is put aside and entered again, which also
    // renews the hint.
    const QString kept = m_Input;
    ShowFallback({});
    GamepassOnValueChanged(kept);
}

void RobuxPayoutPopup::OnPayoutAnswered(Functions::Code code, const json::object& answer) {
    UIBlocker::Hide();
    if (code != Functions::Code::SUCCESS) {
        m_PayoutErrorTime.Start();
        // A locked payout is handed over to PayoutActions and ends the popup. After other errors
        // the user is back at the first panel and can start again.
        if (Field<QString>(answer, "error") != "PAYOUT_LOCKED") return SwitchTo(Panel::Prepare);
        PayoutActions::OnPayoutLocked({payoutID, m_RobuxItem});
        return Hide();
    }
    // A successful answer does not finish the payout: the loading panel stays until the user
    // record shows the pass as purchased or no longer holds the item. The item is looked up at
    // each check, since a snapshot may have replaced the record and a kept pointer would go stale.
    const auto isOver = [this] {
        const Item* stored = Utils::FindPayoutItem(payoutID);
        return !stored || stored->gamepassPurchased;
    };
    Utils::DelayedTask(isOver, {this, &RobuxPayoutPopup::OnPurchased});
    Analytics::ReportItemPayout(m_RobuxItem);
    Utils::ResetPayoutReminders(payoutID);
}

void RobuxPayoutPopup::OnPurchased() {
    const Item* stored = Utils::FindPayoutItem(payoutID);
    if (!stored) return Hide();
    // ShowResult reads the payout time from m_RobuxItem, whose copy still dates from before the
    // payout.
    m_RobuxItem = *stored;

    UserNode::UserManaged& user = *SessionManager::GetUserManaged();
    // Noted and saved for PaysOutAtOnce, which compares it with the account of the next payout.
    user.lastGamepassPayoutRobloxId = user.robloxUserId;
    SessionManager::SaveUserNode();
    Utils::SchedulePayoutExpirationNotifications();
    ShowResult();
    Audio::Get().Play("win");
}
