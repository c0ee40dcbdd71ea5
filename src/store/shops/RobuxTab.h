#pragma once

#include "core/records/Configs.h"
#include "platform/runtime/ListModel.h"
#include "shell/navigation/Tab.h"
#include "store/shops/GiftcardShopTile.h"
#include "store/shops/RobuxShop.h"

/// The shop of the Robux edition: a promotion, Robux by the amount, and gift cards.
class RobuxTab : public Tab, public Singleton<RobuxTab> {
    VIEW_MODEL
    PROPERTY(bool, promoShown, m_PromoTile)
    PROPERTY(QString, promoImageURL, m_PromoTileImage)
    // Empty where the config's colour is none.
    PROPERTY(QString, promoColor, m_PromoTileBg)
    PROPERTY(QString, promoParticlesColor, m_PromoTileParticles)
    CHILD(RobuxShop, robuxShop, m_RobuxShop)
    LIST(ComponentList<GiftcardShopTile>, giftcards, m_ScrollViewContent)
    PROPERTY(bool, loading, m_IsFetching)
    PROPERTY(bool, empty, m_NoShopItemsLabel)

public:
    using FiltersConfig = RobuxShopFiltersConfig;

    struct PromoTileConfig {
        bool isActive = false;
        ActionConfig action;
        RemoteTranslation spriteURL;
        QString bgColor;
        QString particlesColor;
    };

    /// The built-in picture of a heap that fits the amount; null without the tab.
    static QString GetRobuxSpritePath(int amount, bool glow);
    static const GiftcardBonus* GetGiftcardBonus(const QString& bonusID);

    Q_INVOKABLE static void PromoTileButton();

protected:
    void OnShow() override;

private:
    void RefreshPromoTile();
    void ReadShopConfig();
    void ReadBonuses();
    void ReadGiftcards();
    void BuildList(const FiltersConfig& filters);

    std::optional<OrderedMap<ShopGiftcard>> m_ShopGiftcards;
    OrderedMap<GiftcardBonus> m_GiftcardsBonuses;
};
