#pragma once

#include "core/records/Shops.h"
#include "shell/widgets/HoldRepeat.h"

/// Sells any amount of Robux between two bounds, at the live rate.
class RobuxShop : public Component, public Singleton<RobuxShop> {
    VIEW_MODEL
    PROPERTY(bool, locked, m_LockMask, true)
    PROPERTY(QString, amountText, m_Count)
    PROPERTY(QString, costText, m_Cost)
    PROPERTY(QString, rateText, m_Multiplier)
    PROPERTY(QString, imageURL, m_Image)
    PROPERTY(float, costOpacity, m_CostCanvasGroup, 1)

public:
    using RobuxShopConfig = ::RobuxShopConfig;

    static void Setup(const RobuxShopConfig& robuxShopConfig);

    /// `control` is "Plus" or "Minus". The amount keeps stepping until `ModifyTicketsAutoStop`.
    Q_INVOKABLE void ModifyTickets(const QString& control);
    Q_INVOKABLE void ModifyTicketsAutoStop() { m_ModifyTicketsAuto.Release(); }
    Q_INVOKABLE void Purchase();

protected:
    void Update() override;

private:
    void Apply(const RobuxShopConfig& config);
    void Step(int direction);
    void SetAmount(int amount);

    std::optional<RobuxShopConfig> m_RobuxShopConfig;
    int m_Amount = 0;
    HoldRepeat& m_ModifyTicketsAuto = Add<HoldRepeat>();
};
