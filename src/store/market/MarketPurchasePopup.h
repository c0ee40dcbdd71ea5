#pragma once

#include "core/backend/Functions.h"
#include "shell/home/HomeTile.h"
#include "shell/navigation/PopupController.h"
#include "shell/widgets/ButtonLoader.h"
#include "store/market/MarketItemFace.h"

/// Shows one item of the market, live, and buys it.
class MarketPurchasePopup : public PopupController, public Singleton<MarketPurchasePopup> {
    VIEW_MODEL
    Q_PROPERTY(MarketItemFace* item READ item CONSTANT FINAL)
    PROPERTY(QString, conditionText, m_ConditionText)
    PROPERTY(float, imageScale, m_ItemImageScale, 1)
    CHILD(ButtonLoader, buyButton, m_OpenButton)
    PROPERTY(float, buyOpacity, m_OpenButtonCanvasGroup, 1)
    /// Shown while it is active.
    CHILD(HomeTile, recommendedTask, m_RecommendedTask)
    PROPERTY(QString, gradientColor, m_GradientImage, "transparent")

public:
    /// Opens it, unless the item is not listed.
    static void Setup(const QString& itemHash);
    Q_INVOKABLE void Purchase();

    MarketItemFace* item() { return &m_Face; }

protected:
    void Update() override;

private:
    void SetupRecommendedTask();
    void Buy(const QString& hash, const MarketItem& item);
    void Finish(Functions::Code code, const MarketItem& item);

    MarketItemFace m_Face;
};
