/*
 * Opens the payout popup for an item and fills the properties behind each panel. Show starts with
 * Prepare or, for a pass that was already purchased, with Result; the later moves come from the
 * buttons and from the answers handled in RobuxPayoutCalls.cpp. Panels change through SwitchTo,
 * which derives the buttons from the new panel and reports it, so the methods here set a panel's
 * texts first and switch last.
 */
#include "store/payouts/RobuxPayoutPopup.h"

#include <QLocale>
#include <QMetaEnum>

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "platform/device/Device.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/InfoToast.h"
#include "store/payouts/PayoutStates.h"
#include "ui/Markup.h"

namespace {

// 14 days of 86400 seconds. For that long after the payout the result panel points to the pending
// transactions.
constexpr int kPendingSeconds = 1209600;

QString VideoUrl() {
    return RemoteConfig::GetString("RobuxGamepassPayoutTutorialVideoURL");
}

QString TextUrl() {
    return RemoteConfig::GetString("RobuxGamepassPayoutTutorialTextURL");
}

QString TransactionsUrl() {
    return RemoteConfig::GetString("RobuxGamepassPayoutPendingTransactionsURL", "https://www.roblox.com/transactions");
}

void OpenAndReport(const QString& url, const QString& event) {
    Device::Get().OpenUrl(url);
    Analytics::Report(event);
}

}  // namespace

void RobuxPayoutPopup::Show(const QString& payoutID, const Item& robuxItem) {
    RobuxPayoutPopup& popup = Get();
    if (popup.IsActive()) return;
    const std::optional<int> amount = RobuxAmountOf(robuxItem);
    // The pass price is worked out from the amount, so an item without one is refused. A purchased
    // item needs no price any more and can still show its result.
    if (!amount && !robuxItem.gamepassPurchased) return InfoToast::Inform(TTag::ITEM_UNAVAILABLE);

    popup.payoutID = payoutID;
    // Stored before the panel is chosen, because ShowResult reads the item from here.
    popup.m_RobuxItem = robuxItem;
    if (robuxItem.gamepassPurchased) {
        popup.ShowResult();
    } else {
        popup.m_ExpectedPrice = Utils::CalculateGamepassPrice(*amount);
        popup.m_GamepassPricePrepare =
            QString::number(popup.m_ExpectedPrice) + " <sprite=15> <color=#52E240>ROBUX</color>";
        popup.SwitchTo(Panel::Prepare);
    }
    popup.Present();
}

void RobuxPayoutPopup::SwitchTo(Panel panel, const QString& errorTag) {
    const bool guides = panel == Panel::Prepare || panel == Panel::Fallback;
    m_Panel = panel;
    // There is no way out while a search or a payout is under way; the answer moves the popup on.
    m_ExitButton = panel != Panel::Searching && panel != Panel::Loading;
    // An address left empty in the configuration hides its button, here and for the two below.
    m_VideoButton = guides && !VideoUrl().isEmpty();
    m_TextButton = guides && !TextUrl().isEmpty();
    m_Support = panel == Panel::Fallback && !RemoteConfig::GetString("RobuxPayoutSupportURL").isEmpty();

    // The enumerator's name becomes part of the event, so Panel::Result is reported as
    // "robuxPayoutResultPanel". Renaming an enumerator renames its event.
    const QString event = QString("robuxPayout%1Panel").arg(QMetaEnum::fromType<Panel>().valueToKey(int(panel)));
    panel == Panel::Fallback ? Analytics::Report(event, {{"error", errorTag}}) : Analytics::Report(event);
}

void RobuxPayoutPopup::ShowGamepass(const FoundGamepass& gamepass) {
    m_GamepassImage = gamepass.image;
    m_GamepassName = gamepass.name;
    m_GamepassPriceFound = QString::number(gamepass.price) + " <sprite=5> <color=#52E240>ROBUX</color>";
    SwitchTo(Panel::Gamepass);
}

// Also called with an empty search, when the user chose to enter a pass by hand or an instant
// payout stopped. The error text is then empty and only the hint guides the user.
void RobuxPayoutPopup::ShowFallback(const GamepassSearch& search) {
    GamepassOnValueChanged("");
    m_FallbackError =
        search.errorTag.isEmpty() ? "" : Fill(Translator::Translate(search.errorTag), Literal(search.errorStringParam));
    m_FallbackErrorUrl = search.errorUrl;
    // Trying again means searching again, so the button and the hint that mentions it depend on
    // the same switch as SearchButton.
    m_TryAgainButton = RemoteConfig::GetBool("RobuxGamepassSearchActive", true);
    m_FallbackErrorHint = Translator::Translate(m_TryAgainButton ? TTag::ROBUX_PAYOUT_PASTE_OR_TRY_AGAIN_HINT
                                                                 : TTag::ROBUX_PAYOUT_PASTE_HINT);
    SwitchTo(Panel::Fallback, search.errorTag.isEmpty() ? "" : search.errorTag);
}

void RobuxPayoutPopup::ShowResult() {
    const QDateTime paidAt = Utils::TimestampToDateTime(m_RobuxItem.payoutTimestamp).toLocalTime();
    m_PayoutDate = QLocale(QLocale::English, QLocale::UnitedStates).toString(paidAt, "M/d/yyyy h:mm AP");
    // A payout made 10 days ago (864000 seconds) still shows the note, one made exactly 14 days
    // ago does not.
    m_PendingTransactions = qint64(Utils::GetTimestamp()) - m_RobuxItem.payoutTimestamp < kPendingSeconds;
    m_PendingTransactionsText =
        Translator::Translate(TTag::ROBUX_PAYOUT_PENDING_TRANSACTIONS, Literal(Utils::ShortAddress(TransactionsUrl())));
    SwitchTo(Panel::Result);
}

// Serves typed text as well as input set or cleared by the popup itself, which keeps text, flag
// and hint in step. Empty text gets no hint, text without a recognisable id the failure hint, and
// otherwise the hint names the id that was found, so the user can check it.
void RobuxPayoutPopup::GamepassOnValueChanged(const QString& text) {
    const QString id = Utils::GetGamepassIdFromString(text);
    m_Input = text;
    m_InputHasId = !id.isEmpty();
    m_InputHint = text.isEmpty() ? QString()
                  : id.isEmpty() ? Translator::Translate(TTag::ROBUX_PAYOUT_INPUT_HINT_FAIL)
                                 : Translator::Translate(TTag::ROBUX_PAYOUT_INPUT_HINT_SUCCESS, id);
}

void RobuxPayoutPopup::FallbackErrorButton() {
    // An error may come without an address; the press then does nothing.
    if (!m_FallbackErrorUrl->isEmpty()) Device::Get().OpenUrl(m_FallbackErrorUrl);
}

void RobuxPayoutPopup::TutorialButtonVideo() {
    OpenAndReport(VideoUrl(), "robuxPayoutTutorialVideo");
}

void RobuxPayoutPopup::TutorialButtonText() {
    OpenAndReport(TextUrl(), "robuxPayoutTutorialText");
}

void RobuxPayoutPopup::PendingRobuxButton() {
    OpenAndReport(TransactionsUrl(), "robuxPayoutPendingRobux");
}

void RobuxPayoutPopup::SupportButton() {
    PopupSwitch::StaticOpen("TasksHelpPopup");
    Hide();
}
