/*
 * Shows one gift card with its price and bonus, and starts its purchase. Setup keeps a copy of the
 * card and subscribes to its data; the subscription only stores what arrives, and Update works out
 * the display from it, so a changed balance or an expired bonus shows without new data. Until data
 * is there the tile is locked and Purchase does nothing.
 */
#include "store/shops/GiftcardShopTile.h"

#include "core/backend/Database.h"
#include "core/text/PrizeTexts.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "store/shops/RobuxTab.h"
#include "store/shops/ShopPurchase.h"
#include "ui/Markup.h"

void GiftcardShopTile::Setup(const QString& serviceName, const QString& id, const ShopGiftcard& shopGiftcard) {
    // The filled optional is the sign that Setup has run, which also keeps the tile from
    // subscribing twice.
    if (m_ShopGiftcard) return;
    setObjectName(id);
    m_ShopGiftcard = shopGiftcard;
    // Service name and id are put into the copy because Purchase sends them from there.
    m_ShopGiftcard->serviceName = serviceName;
    m_ShopGiftcard->hash = id;
    m_Icon = RobuxTab::GetRobuxSpritePath(shopGiftcard.currencyValue, true);
    m_AmountText =
        Fill("[1] [2]", shopGiftcard.currencyValue, Utils::GetCurrencyNameSprite(Literal(shopGiftcard.currencyName)));

    const auto changed = [this](const DatabaseEvent& event) {
        if (event.Failed()) {
            // After an error the last known price stays in use.
            qWarning().noquote() << "[Market] Got ShopGiftcard.data error:" << event.error;
            return;
        }
        qInfo().noquote() << "[GiftcardShopTile] Got ShopGiftcard.data response:" << event.key << "=>"
                          << ToQString(JsonText(event.value));
        // If this yields no value, the next Update locks the tile again.
        m_ShopGiftcard->data = event.As<ShopGiftcard::Data>();
    };
    Database::SubscribeNodeValue("GiftcardShop/" + serviceName + '/' + id + "/data", {this, changed});
}

void GiftcardShopTile::Update() {
    if (!m_ShopGiftcard) return;
    const std::optional<ShopGiftcard::Data>& data = m_ShopGiftcard->data;
    m_LockMask = !data;
    m_PriceText = data ? CoinsText(data->price) : "??? <sprite=0>";
    if (data) m_PriceCanvasGroup = CanAfford(data->price) ? 1 : 0.4f;

    // Looked up each time instead of being kept, since the pointer leads into a map that belongs
    // to RobuxTab.
    const GiftcardBonus* bonus = data ? RobuxTab::GetGiftcardBonus(data->bonusID) : nullptr;
    // The bonus ends at expireTs itself: with 1000, it still shows at 999 and is gone at 1000.
    m_Bonus = bonus && Utils::GetTimestamp() < bonus->expireTs;
    if (!m_Bonus) return;
    m_BonusIcon = bonus->bonusSpriteURL;
    m_BonusText = Translator::Translate(TTag::ROBUX_BONUS_ITEM, Literal(bonus->bonusName));
}

void GiftcardShopTile::Purchase() {
    if (!m_ShopGiftcard || !m_ShopGiftcard->data) return;
    const ShopGiftcard& card = *m_ShopGiftcard;
    const QString color = Utils::GetCurrencyColor(card.currencyName).name().toUpper();
    // Price and amount are those known at the moment of the press. A retry goes through Purchase
    // again and so picks up the price valid by then.
    ShopPurchase{
        .pause = PurchasePause::OfGiftcard(card.hash),
        .price = card.data->price,
        .product = Fill("<color=[1]>[2] [3] Giftcard</color>", color, card.currencyValue, Literal(card.currencyName)),
        .robux = card.currencyValue,
        .function = "purchaseGiftcard",
        .arguments = JsonObject({{"serviceName", card.serviceName}, {"hash", card.hash}}),
        .initiatedEvent = "giftcardPurchaseInitiated",
        .completedEvent = "giftcardPurchaseCompleted",
        .parameters = {{"serviceName", card.serviceName},
                       {"amount", card.currencyValue},
                       {"currency", card.currencyName}},
        .retry = {this, &GiftcardShopTile::Purchase},
    }
        .Begin();
}
