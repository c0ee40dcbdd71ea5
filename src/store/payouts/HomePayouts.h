/*
 * Shows payouts as a list of ItemFrame tiles, filled from a live database node. The last payouts
 * received outlive a hide, so the next showing can fill the tiles at once instead of starting with
 * the loading state.
 */
#pragma once

#include "core/backend/Database.h"
#include "platform/runtime/ListModel.h"
#include "store/payouts/ItemFrame.h"

/// The home tab's live feed of everybody's latest payouts, newest first.
class HomePayouts : public Component {
    VIEW_MODEL
    LIST(ComponentList<ItemFrame>, tiles, m_PayoutsLayout)
    PROPERTY(bool, loading, m_Loading)
    PROPERTY(bool, noPayouts, m_NoPayouts)
    PROPERTY(bool, moreShown, m_MorePayoutsTile)

public:
    explicit HomePayouts(bool showMorePayoutsTile = true) : m_ShowMorePayoutsTile(showMorePayoutsTile) {}

    Q_INVOKABLE static void MorePayouts();

protected:
    void OnShow() override;
    void Update() override;
    void OnHide() override;

private:
    void OnPayoutsChanged(const DatabaseEvent& event);
    void Rebuild();

    // True is not enough for the tile to appear: Rebuild also wants a valid payouts address.
    const bool m_ShowMorePayoutsTile;
    std::optional<OrderedMap<Payout>> m_LatestPayouts;
};
