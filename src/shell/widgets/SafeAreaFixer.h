#pragma once

#include "ui/CanvasScaler.h"

/// A rectangle of the canvas that follows the screen's safe area, which the device reports, and that sets the match
/// weight of the canvas by its own height: every hundredth of the screen's height that cut-outs take lowers the
/// weight by 0.0532, so that a notched phone shows its screens a little smaller and they still fit.
class SafeAreaFixer : public Component {
    VIEW_MODEL
    Q_PROPERTY(CanvasScaler* canvas READ canvas CONSTANT FINAL)
    /// Shares of the screen's height, counted from its bottom edge.
    PROPERTY(qreal, anchorMinY, m_AnchorMinY, 0)
    PROPERTY(qreal, anchorMaxY, m_AnchorMaxY, 1)

public:
    explicit SafeAreaFixer(CanvasScaler& canvas);

    CanvasScaler* canvas() const { return &m_Canvas; }

    /// 1 for a rectangle of the screen's full height.
    static qreal MatchWeight(qreal anchorMinY, qreal anchorMaxY);

protected:
    void OnShow() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();

    CanvasScaler& m_Canvas;
};
