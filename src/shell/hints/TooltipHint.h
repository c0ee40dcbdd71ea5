#pragma once

#include <QRectF>

#include "core/records/Configs.h"
#include "shell/overlays/Overlay.h"

/// The bubble of a hint. Places are in the screen's pixels, from its top left.
class HintBubble : public Overlay {
    VIEW_MODEL
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, text, m_Text)
    PROPERTY(QString, iconURL, m_Icon)
    PROPERTY(QString, color, m_BgImage)
    PROPERTY(QSizeF, screen, m_Screen)
    /// Where the bubble is: the middle of its top edge, or of its bottom edge when it points down only.
    PROPERTY(QPointF, anchor, m_AnchorTransform)
    /// The element that it points at.
    PROPERTY(QRectF, spot, m_Spot)
    // The arrows. A shift is in canvas units from the bubble's middle, and a turn in degrees.
    PROPERTY(bool, upArrow, m_UpArrow)
    PROPERTY(float, upArrowShift, m_UpArrowShift)
    PROPERTY(float, upArrowTurn, m_UpArrowTurn)
    PROPERTY(bool, downArrow, m_DownArrow)
    PROPERTY(float, downArrowShift, m_DownArrowShift)
    PROPERTY(float, downArrowTurn, m_DownArrowTurn)

public:
    void Show(const ToolTipHintConfig& cfg);
    void PointAt(const ToolTipHintConfig& cfg, QRectF spot, QSizeF screen);
    using Overlay::Dismiss;
};

/// Points at the elements that remote config names, one at a time, until the user has dismissed each hint once.
class TooltipHint : public Component {
    VIEW_MODEL
    CHILD(HintBubble, hint, m_Hint)

public:
    /// A touch was released there. On the element or the bubble, it also clicks the element.
    Q_INVOKABLE void CloseHint(QPointF position, bool onBubble);

protected:
    void OnStart() override;
    void Update() override;

private:
    Routine RegisterTriggers();
    static bool IsEligible(const ToolTipHintConfig& cfg);
    void Setup(const ToolTipHintConfig& cfg);

    std::vector<ToolTipHintConfig> m_Triggers;
    ToolTipHintConfig m_CurrentCfg;
    double m_LastShowTime = 0;
    float m_TriggerDelayTimer = 0;
};
