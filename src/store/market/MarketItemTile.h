#pragma once

#include "store/market/MarketItemFace.h"

/// The logic of one tile. The list's view makes only as many as it shows, and gives them other entries as it scrolls.
class MarketItemTile : public MarketItemFace {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int entry READ Entry WRITE SetEntry NOTIFY hashChanged FINAL)

public:
    MarketItemTile();

    Q_INVOKABLE void Button();
};
