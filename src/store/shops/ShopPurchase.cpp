/*
 * Takes a purchase from the first checks to the server's answer. Begin tests the session, the
 * pause and the coins, then shows a popup whose accept button hands a copy of the purchase to Buy.
 * Buy calls the server function behind a spinner, and Complete follows on success. The two popup
 * buttons and the wait for the new payout are tied to the Robux tab, while the call itself is tied
 * to the spinner.
 */
#include "store/shops/ShopPurchase.h"

#include "core/backend/Functions.h"
#include "core/backend/ServerConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoPopup.h"
#include "shell/overlays/InfoToast.h"
#include "store/shops/RobuxTab.h"

namespace {

// Zero without a session, so a count taken while signed out can be compared like any other.
size_t CountPayouts() {
    const UserNode::Data* data = SessionManager::GetData();
    return data ? data->payouts.size() : 0;
}

// Works on a copy, because the purchase is const and reports twice: at the start and on
// completion.
void Report(const ShopPurchase& purchase, const QString& event) {
    auto parameters = purchase.parameters;
    parameters.emplace_back("price", int(purchase.price));
    Analytics::Report(event, std::move(parameters));
}

void Complete(const ShopPurchase& purchase, size_t payoutsBefore) {
    Report(purchase, purchase.completedEvent);
    InfoToast::Inform(Translator::Translate(TTag::MARKET_PURCHASE_SUCCESS_TOAST, purchase.product));
    purchase.onBought();
    // The payout reaches the profile separately from the answer, so the popup waits until the
    // count passes the one from before the call: with 2 payouts then, it opens at 3.
    Utils::DelayedTask([payoutsBefore] { return CountPayouts() > payoutsBefore; },
                       {RobuxTab::instance, [] { PopupSwitch::StaticOpen("OptionsPopup"); }});
}

void Buy(const ShopPurchase& purchase) {
    // The payouts are counted here, before the call goes out; counted in the answer, they might
    // already include the new one.
    const auto answered = [purchase, payoutsBefore = CountPayouts()](Functions::Code code, const json::object&) {
        InfiniteLoading::Hide();
        if (code == Functions::Code::SUCCESS) Complete(purchase, payoutsBefore);
        if (code == Functions::Code::FAULTED) ConnectionErrorPopup::Show(purchase.retry);
    };
    json::object arguments = purchase.arguments;
    // Set last, so it replaces a "price" that the arguments may already hold.
    arguments["price"] = purchase.price;

    Report(purchase, purchase.initiatedEvent);
    InfiniteLoading::Show();
    // Owned by the spinner, which has to go even when the shop has.
    Functions::Call(purchase.function, std::move(arguments), {InfiniteLoading::instance, answered});
}

}  // namespace

qint64 SecondsUntilNextPurchase(const PurchasePause& pause) {
    const UserNode::Data* data = SessionManager::GetData();
    const int seconds = Utils::GetConfigValue(pause.configKey, PurchasePause::kDefaultSeconds);
    // Also 0 when nobody is signed in, so a caller must check the session itself, as Begin does.
    return data ? pause.SecondsLeft(*data, seconds, Utils::GetTimestamp()) : 0;
}

bool RefuseDuring(const PurchasePause& pause) {
    const qint64 left = SecondsUntilNextPurchase(pause);
    if (left > 0)
        InfoToast::Inform(Translator::Translate(TTag::MARKET_MULTIPLE_PURCHASE_INFO, Utils::GetReadableTimeSpan(left)));
    return left > 0;
}

bool CanAfford(qint64 price) {
    const UserNode::Data* data = SessionManager::GetData();
    return data && data->coins >= price;
}

void ShopPurchase::Begin() const {
    // The pause comes before the coins: a user who fails both checks is told only of the pause.
    if (!SessionManager::GetData() || RefuseDuring(pause)) return;
    if (!CanAfford(price)) return InfoToast::Inform(TTag::NOT_ENOUGH_COINS);

    const QObject* owner = RobuxTab::instance;
    InfoPopup::Show({
        .title = Translator::Translate(TTag::MARKET_PURCHASE_CONFIRM_TITLE),
        .body = Translator::Translate(TTag::MARKET_PURCHASE_CONFIRM_BODY, Fill("<br>[1]", price),
                                      Fill("<br>[1]<br>", product)),
        .button1 = {.text = Translator::Translate(TTag::MARKET_PURCHASE_CONFIRM_ACCEPT),
                    .callback = {owner, [purchase = *this] { Buy(purchase); }},
                    .special = true},
        .button2 = {.text = Translator::Translate(TTag::CANCEL), .callback = {owner, [] {}}, .bgActive = false},
        .imageURL = RobuxTab::GetRobuxSpritePath(robux, false),
    });
}
