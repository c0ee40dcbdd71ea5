#pragma once

#include "earning/tasks/ProviderTile.h"
#include "platform/runtime/ListModel.h"

struct ShownTile {
    ProviderTile* logic = nullptr;
};
BOOST_DESCRIBE_STRUCT(ShownTile, (), (logic))

/// The grid of ways to earn coins. Remote config decides which tiles show, in which order and with which badge.
class Tasks : public Component, public Singleton<Tasks> {
    VIEW_MODEL
    LIST(RowList<ShownTile>, tiles, m_ShownTiles)

public:
    Tasks();

    /// Opens a provider by its id, or by "[mainOfferwall]". `source` tells analytics where the request came from.
    static void OpenOfferWallStatic(const QString& id, const QString& source);
    static void OpenReferralStatic();
    static void OpenPromoCodesStatic();
    static void RefreshProvidersGrid();
    /// Whether remote config lists it under exactly that name; true as long as that is not known.
    static bool IsOfferwallAvailable(const QString& provider);

protected:
    void OnShow() override { SetupGrid(); }

private:
    const std::vector<TaskTileConfig>& EnabledTasks();
    const TaskTileConfig* FindConfig(const QString& tileName);
    void SetupGrid();
    void OrderTiles();
    void ListShownTiles();

    // TasksTiles.cpp

    /// The VPN rule. The user is told when it refuses.
    bool CheckTileEligibility(const QString& tileName);
    /// `provider` is the name in the events, and `eventName` where that of its own event differs.
    void OpenWall(const QString& tileName, void (*opener)(), const QString& source, const QString& provider,
                  const QString& eventName = {});
    void IronSourceTile(const QString& source);
    void FyberTile(const QString& source);
    void TapJoyTile(const QString& source);
    void OfferToroTile(const QString& source);
    void AyetStudiosTile(const QString& source);
    void AdGemTile(const QString& source);
    void AdjoeTile(const QString& source);
    void DesktopTile(const QString& source);
    void PollfishTile(const QString& source);
    void VideoTile();
    void ReferralTile();
    void PromoCodesTile();
    void DiscordTile();

    /// All of them, shown or not, in their present order.
    std::vector<ProviderTile*> m_Tiles;
    std::optional<std::vector<TaskTileConfig>> m_EnabledTasks;
};
