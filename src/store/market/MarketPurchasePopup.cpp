/*
 * Shows one listed item, keeps it current on every frame and carries out its purchase. Purchase
 * checks the listing, the coins and the pause, then asks for confirmation; Buy sends the request
 * while a blocker covers the screen; Finish reacts to the answer. The item travels through these
 * steps as a copy, because the live entry can change at any point between them.
 */
#include "store/market/MarketPurchasePopup.h"

#include "core/backend/RemoteConfig.h"
#include "core/text/Translator.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/overlays/InfoToast.h"
#include "store/market/Market.h"
#include "store/payouts/SellPurchaseConfirmPopup.h"
#include "store/shops/ShopPurchase.h"
#include "ui/HtmlColor.h"
#include "ui/Markup.h"

namespace {

constexpr float kStickerScale = 0.85f;

struct MarketPurchaseRecommendedAction {
    QString gradientColor;
    ActionConfig buttonAction;
};
BOOST_DESCRIBE_STRUCT(MarketPurchaseRecommendedAction, (), (gradientColor, buttonAction))

const MarketItem* FindListed(const QString& hash) {
    return Market::instance ? Market::GetMarketItems()->Find(hash) : nullptr;
}

}  // namespace

void MarketPurchasePopup::Setup(const QString& itemHash) {
    const MarketItem* item = FindListed(itemHash);
    if (!instance || !item) return;
    MarketPurchasePopup& popup = *instance;
    popup.m_Face.SetEntry(Market::GetMarketItems()->IndexOf(itemHash));
    const QString wear = item->AsPrize().tag;
    // An item without a wear tag belongs to the "others" condition, the same group as in the
    // filters.
    popup.m_ConditionText = wear.isEmpty() ? Translator::Translate(TTag::MARKET_FILTERS_CONDITION_OTHERS)
                                           : Translator::TranslateCondition(wear);
    popup.m_ItemImageScale = item->weapon == "Sticker" ? kStickerScale : 1;
    popup.SetupRecommendedTask();
    popup.Open();
}

void MarketPurchasePopup::SetupRecommendedTask() {
    const auto action = RemoteConfig::GetObject<MarketPurchaseRecommendedAction>("MarketPurchaseRecommendedAction");
    // Without a configuration, or with an action type that HomeTile does not know, the tile is
    // hidden and the popup works without it.
    if (!action || !HomeTile::ParseType(action->buttonAction.type)) return m_RecommendedTask.SetActive(false);
    m_RecommendedTask.Setup(action->buttonAction, "MarketPurchasePopup");
    m_GradientImage = HtmlColor(action->gradientColor).value_or("transparent");
}

void MarketPurchasePopup::Update() {
    // The user's own purchase is not to show as a sale to another.
    if (UIBlocker::IsVisible()) return;
    m_Face.Draw();
    const MarketItem* item = FindListed(m_Face.hash());
    const bool recent = SecondsUntilNextPurchase(PurchasePause::OfMarketItem(m_Face.hash())) > 0;
    // Dimmed in the same cases in which Purchase refuses: sold, too expensive or bought a moment
    // ago.
    m_OpenButtonCanvasGroup = item && CanAfford(item->price) && !recent ? 1 : 0.5f;
}

void MarketPurchasePopup::Purchase() {
    const QString hash = m_Face.hash();
    // Looked up again on each call, since the item may have been sold after the popup opened, or
    // before a retry.
    const MarketItem* item = FindListed(hash);
    if (!item) return InfoToast::Inform(TTag::MARKET_INFO_ITEM_SOLD_OUT);
    if (!CanAfford(item->price)) return InfoToast::Inform(TTag::NOT_ENOUGH_COINS);
    if (RefuseDuring(PurchasePause::OfMarketItem(hash))) return;
    // Copies the item, so the price and the lock that the user confirms are the ones that Buy
    // sends, even if the listing changes while the question is open.
    SellPurchaseConfirmPopup::Show(*item, item->price, {this, [this, hash, seen = *item] { Buy(hash, seen); }}, true);
}

void MarketPurchasePopup::Buy(const QString& hash, const MarketItem& item) {
    m_OpenButton.LoadingStarted();
    UIBlocker::Show(-1);
    Analytics::Report("marketPurchaseInitiated", DescribeMarketItem(hash, item));

    // Owned by the blocker, which has to go even when this popup has.
    const QObject* owner = UIBlocker::instance;
    // Holds this popup only through a QPointer, as the answer can arrive after the popup is
    // destroyed. The hash and the item are copies for the same reason.
    const auto answered = [owner, self = QPointer(this), hash, item](Functions::Code code, const json::object&) {
        const bool bought = code == Functions::Code::SUCCESS;
        if (bought) Analytics::Report("marketPurchaseCompleted", DescribeMarketItem(hash, item));
        const auto finish = [self, code, item] {
            UIBlocker::Hide();
            if (self) self->Finish(code, item);
        };
        // A living popup lets its button end the loading state and hands it the rest; without one,
        // the rest runs at once, so the blocker is lifted in that case too.
        self ? self->m_OpenButton.LoadingFinished(bought, {owner, finish}) : finish();
    };
    Functions::Call("purchaseMarketItem",
                    JsonObject({{"itemHash", hash}, {"price", item.price}, {"tradeLockTs", item.lockTs}}),
                    {owner, answered});
}

void MarketPurchasePopup::Finish(Functions::Code code, const MarketItem& item) {
    // The retry begins at Purchase, not at Buy, so the listing, the coins and the pause are
    // checked afresh and the user confirms the price then valid. After any code but SUCCESS the
    // popup stays open.
    if (code == Functions::Code::FAULTED) ConnectionErrorPopup::Show({this, &MarketPurchasePopup::Purchase});
    if (code != Functions::Code::SUCCESS) return;
    Close();
    PopupSwitch::StaticOpen("OptionsPopup");
    const QString name =
        Fill("<color=[1]>[2] | [3]</color>", Literal(item.color), Literal(item.weapon), Literal(item.name));
    InfoToast::Inform(Translator::Translate(TTag::MARKET_PURCHASE_SUCCESS_TOAST, name));
}
