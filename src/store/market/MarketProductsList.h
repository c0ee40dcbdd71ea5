#pragma once

#include "platform/runtime/ListModel.h"

struct MarketRow {
    int entry = -1;  // an index of the MarketTable
};
BOOST_DESCRIBE_STRUCT(MarketRow, (), (entry))

/// The items on show. Which they are and their order change only at a `Refresh`; each tile follows its own item.
class MarketProductsList : public Component, public Singleton<MarketProductsList> {
    VIEW_MODEL
    LIST(RowList<MarketRow>, rows, m_ListContent)
    PROPERTY(bool, noItems, m_NoItemsLabel)

public:
    static void Refresh();

Q_SIGNALS:
    /// The view goes back to the top.
    void refreshed();
    /// Every frame, for the tiles.
    void ticked();

protected:
    void Update() override;
};
