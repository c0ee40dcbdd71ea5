/*
 * Loads the Robux tab when it is shown and gives the shop tiles their pictures and bonuses. OnShow
 * starts a chain of single reads: shop config, bonuses, gift cards. Each read leads to the next
 * even when it fails, so the chain reaches its end, where m_IsFetching is cleared. Gift cards come
 * last, so the bonuses have been asked for before any tile exists. Once the cards have been read,
 * later showings only renew the promo tile.
 */
#include "store/shops/RobuxTab.h"

#include "core/backend/Database.h"
#include "core/backend/RemoteConfig.h"
#include "core/text/Translator.h"
#include "core/util/DelayedTasks.h"
#include "shell/device/VPNChecker.h"
#include "shell/home/HomeTile.h"
#include "ui/HtmlColor.h"

// Boost.Describe knows only the fields named here, so a new field of the struct has to be added to
// this list as well.
BOOST_DESCRIBE_STRUCT(RobuxTab::PromoTileConfig, (), (isActive, action, spriteURL, bgColor, particlesColor))

namespace {

constexpr double kLoadDelay = 1;

struct RobuxSprite {
    int maxAmount;  // the first amount that is too large for it; negative for no bound
    const char* spritePath;
};

// The first entry that fits is taken, so the bounds must rise and the unbounded entry must stay
// last; it also guarantees that the search finds one. 99 gives the small heap, 100 the medium one
// and 1000 the large one.
constexpr RobuxSprite kRobuxSprites[] = {
    {100, "resources://Robux/SmallDefault"},
    {1000, "resources://Robux/MediumDefault"},
    {-1, "resources://Robux/LargeDefault"},
};

std::shared_ptr<const RobuxTab::PromoTileConfig> PromoConfig() {
    return RemoteConfig::GetObject<RobuxTab::PromoTileConfig>("RobuxTabPromoTileConfig");
}

}  // namespace

QString RobuxTab::GetRobuxSpritePath(int amount, bool glow) {
    if (!instance) return {};
    const auto fits = [amount](const RobuxSprite& sprite) { return amount < sprite.maxAmount || sprite.maxAmount < 0; };
    QString path = std::ranges::find_if(kRobuxSprites, fits)->spritePath;
    // Relies on each path in the table containing "Default": "SmallDefault" becomes "SmallGlow".
    return glow ? path.replace("Default", "Glow") : path;
}

// The result points into the tab's own map, which ReadBonuses replaces, so callers should use it
// at once and not keep it.
const GiftcardBonus* RobuxTab::GetGiftcardBonus(const QString& bonusID) {
    return instance && !bonusID.isEmpty() ? instance->m_GiftcardsBonuses.find(bonusID) : nullptr;
}

void RobuxTab::PromoTileButton() {
    if (const auto promo = PromoConfig()) HomeTile::ButtonAction(promo->action, nullptr, "RobuxTabPromoTile");
}

void RobuxTab::OnShow() {
    RefreshPromoTile();
    // The cards are stored only after a successful read, so a failed one is tried again at the
    // next showing, while a running chain is not started twice.
    if (m_IsFetching || m_ShopGiftcards) return;
    m_IsFetching = true;
    m_NoShopItemsLabel = false;
    m_RobuxShop.SetActive(false);
    Utils::DelayedTask(kLoadDelay, {this, &RobuxTab::ReadShopConfig});
}

void RobuxTab::RefreshPromoTile() {
    const auto promo = PromoConfig();
    m_PromoTile = promo && promo->isActive;
    if (!m_PromoTile) return;
    // A colour that cannot be read becomes an empty string.
    m_PromoTileBg = HtmlColor(promo->bgColor).value_or(QString());
    m_PromoTileParticles = HtmlColor(promo->particlesColor).value_or(QString());
    m_PromoTileImage = Translator::Translate(promo->spriteURL);
}

void RobuxTab::ReadShopConfig() {
    const auto read = [this](bool success, const json::value& node) {
        // Setup also subscribes the shop to later changes, so this single read only provides the
        // first record.
        if (success) RobuxShop::Setup(FromJson<RobuxShopConfig>(node));
        ReadBonuses();
    };
    Database::GetOnce("RobuxShopConfig", {this, read});
}

void RobuxTab::ReadBonuses() {
    const auto read = [this](bool success, const json::value& node) {
        if (success) m_GiftcardsBonuses = FromJson<OrderedMap<GiftcardBonus>>(node);
        ReadGiftcards();
    };
    Database::GetOnce("GiftcardsBonuses", {this, read});
}

void RobuxTab::ReadGiftcards() {
    const auto read = [this](bool success, const json::value& node) {
        if (success) {
            m_ShopGiftcards = FromJson<OrderedMap<ShopGiftcard>>(node);
            if (const auto filters = RemoteConfig::GetObject<FiltersConfig>("RobuxShopFiltersConfig"))
                BuildList(*filters);
        }
        // Covers a failed read and a missing filter config too: the list is then not built, and
        // the shop is still switched off from OnShow.
        m_NoShopItemsLabel = !m_RobuxShop.IsActive() && m_ScrollViewContent.count() == 0;
        m_IsFetching = false;
    };
    Database::GetOnce("GiftcardShop/Roblox", {this, read});
}

void RobuxTab::BuildList(const FiltersConfig& filters) {
    // With an active VPN the Robux shop needs a second permission from the configuration.
    m_RobuxShop.SetActive(filters.robuxPurchaseActive && (filters.robuxPurchaseVpnAllowed || !VPNChecker::IsActive()));

    std::vector cards(m_ShopGiftcards->begin(), m_ShopGiftcards->end());
    std::erase_if(cards, [&](const auto& card) { return !filters.SellsGiftcard(card.second.currencyValue); });
    // The configured list sets the order: with 800 listed before 400, the cards for 800 come
    // first. Cards of equal amount keep the order they had in the map.
    std::ranges::stable_sort(
        cards, {}, [&](const auto& card) { return filters.giftcardRobuxAmounts.indexOf(card.second.currencyValue); });
    for (const auto& [id, card] : cards) m_ScrollViewContent.Add().Setup("Roblox", id, card);
}
