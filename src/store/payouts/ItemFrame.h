#pragma once

#include "core/records/PayoutRules.h"
#include "platform/runtime/Component.h"

/// The tile of a won item: one of the user's own, with its live state and its payout, or anybody's in the feed.
class ItemFrame : public Component {
    VIEW_MODEL
    PROPERTY(bool, own, m_IsOwn)
    PROPERTY(QString, itemName, m_ItemName)
    PROPERTY(QString, itemColor, m_Holder)
    PROPERTY(QString, imageURL, m_Image)
    PROPERTY(QString, label, m_Label)
    PROPERTY(QString, payoutTypeIcon, m_PayoutTypeIconImage)
    /// A PayoutState; NONE in the feed.
    PROPERTY(int, payoutState, m_State, int(PayoutState::NONE))
    /// The state's name, or in the feed the user's.
    PROPERTY(QString, statusText, m_StatusText)
    PROPERTY(QString, timerText, m_TimerText)
    PROPERTY(bool, arrows, m_Arrows)
    PROPERTY(bool, clickHint, m_ClickHint)

public:
    /// With `replaceRobuxSprite`, an amount of Robux is drawn as the shop draws it.
    explicit ItemFrame(bool replaceRobuxSprite = true) : m_ReplaceRobuxSprite(replaceRobuxSprite) {}

    /// With a `payout` it is a tile of the feed.
    void Setup(const QString& payoutID, const std::optional<Payout>& payout, const Item& item, const QString& userName);

    Q_INVOKABLE void Tap();

protected:
    void Update() override;

private:
    QString PictureOf(const Item& item) const;
    void Redraw();
    void ShowState();

    const bool m_ReplaceRobuxSprite;
    QString m_PayoutID;
    Item m_Item;
    int m_WithdrawTimestamp = 0;
    int m_DrawnAt = 0;
};
