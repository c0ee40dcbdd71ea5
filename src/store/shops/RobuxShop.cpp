/*
 * Lets the user step an amount of Robux up and down, shows what it costs and starts the purchase.
 * Setup applies a first config record and subscribes to later ones; until a record is there,
 * stepping and buying do nothing. Count, cost and picture are all derived in SetAmount, which
 * reads the stored record and therefore needs it in place.
 */
#include "store/shops/RobuxShop.h"

#include "core/backend/Database.h"
#include "core/text/Translator.h"
#include "platform/device/Audio.h"
#include "shell/overlays/InfoToast.h"
#include "store/shops/RobuxTab.h"
#include "store/shops/ShopPurchase.h"

void RobuxShop::Setup(const RobuxShopConfig& robuxShopConfig) {
    if (!instance) return;
    instance->Apply(robuxShopConfig);
    const auto changed = [](const DatabaseEvent& event) {
        if (event.Failed()) {
            qWarning().noquote() << "[Market] Got RobuxShopConfig error:" << event.error;
            return;
        }
        qInfo().noquote() << "[RobuxShopConfig] Got RobuxShopConfig response:" << event.key << "=>"
                          << ToQString(JsonText(event.value));
        // A value that yields no config is passed over, and the former record stays in force.
        if (const auto config = event.As<RobuxShopConfig>()) instance->Apply(*config);
    };
    Database::SubscribeNodeValue("RobuxShopConfig", {instance, changed});
}

/// Each record that arrives starts the stepper again, even one with the same values.
void RobuxShop::Apply(const RobuxShopConfig& config) {
    // Stored first, because SetAmount works out the cost from it.
    m_RobuxShopConfig = config;
    m_LockMask = !config.isActive;
    m_Multiplier = "1 <sprite=15> = " + CoinsText(config.robuxPrice);
    // The amount chosen before might lie outside the new bounds, so it goes back to the minimum.
    SetAmount(config.minAmount);
}

void RobuxShop::SetAmount(int amount) {
    m_Amount = amount;
    m_Count = QString::number(amount) + " <sprite=15>";
    m_Cost = CoinsText(m_RobuxShopConfig->CostOf(amount));
    m_Image = RobuxTab::GetRobuxSpritePath(amount, true);
}

void RobuxShop::Update() {
    if (m_RobuxShopConfig) m_CostCanvasGroup = CanAfford(m_RobuxShopConfig->CostOf(m_Amount)) ? 1 : 0.4f;
}

void RobuxShop::ModifyTickets(const QString& control) {
    // Whatever is not "Plus" counts as a step down.
    const int direction = control == "Plus" ? 1 : -1;
    if (m_RobuxShopConfig) m_ModifyTicketsAuto.Press({this, [this, direction] { Step(direction); }});
}

void RobuxShop::Step(int direction) {
    const RobuxShopConfig& config = *m_RobuxShopConfig;
    // Worked out in 64 bits, so a step from an amount near the limit of int cannot overflow before
    // it is clamped.
    const qint64 wanted = m_Amount + qint64(direction) * config.step;
    // With bounds of 100 and 1000 and a step of 50, going up from 980 wants 1030 and gets 1000,
    // with the message for the maximum. The lower bound is applied last, so it wins should the two
    // contradict each other.
    const int amount = int(std::max<qint64>(config.minAmount, std::min<qint64>(wanted, config.maxAmount)));
    if (amount != wanted) {
        InfoToast::Inform(Translator::Translate(
            wanted < amount ? TTag::ROBUX_SHOP_MIN_AMOUNT_REACHED : TTag::ROBUX_SHOP_MAX_AMOUNT_REACHED, amount));
    }
    // At a bound the amount no longer changes, so a button still held down makes no sound.
    if (amount != m_Amount) Audio::Get().Play("tick");
    SetAmount(amount);
}

void RobuxShop::Purchase() {
    if (!m_RobuxShopConfig || !m_RobuxShopConfig->isActive) return;
    // Completing the purchase sets the amount back to the minimum. A retry reads amount and rate
    // afresh.
    ShopPurchase{.pause = PurchasePause::OfRobux(),
                 .price = m_RobuxShopConfig->CostOf(m_Amount),
                 .product = Fill("<color=#52E240>[1] Robux</color>", m_Amount),
                 .robux = m_Amount,
                 .function = "purchaseRobux",
                 .arguments = JsonObject({{"amount", m_Amount}}),
                 .initiatedEvent = "robuxPurchaseInitiated",
                 .completedEvent = "robuxPurchaseCompleted",
                 .parameters = {{"amount", m_Amount}},
                 .retry = {this, &RobuxShop::Purchase},
                 .onBought = {this, [this] { SetAmount(m_RobuxShopConfig->minAmount); }}}
        .Begin();
}
