#pragma once

#include <QSizeF>

#include "platform/runtime/Component.h"

/// Scales the canvas, whose lengths every view uses, to the screen. It matches the canvas's reference width, its
/// reference height, or a blend of the two by the match weight: 0 the width, 1 the height.
///
/// The canvas is never narrower than its reference width, which every screen is laid out for. A screen taller than
/// the reference therefore matches its width whatever the weight, and shows more height.
class CanvasScaler : public Component {
    VIEW_MODEL
    PROPERTY(qreal, scale, m_Scale, 1)
    PROPERTY(qreal, canvasWidth, m_CanvasWidth, kReferenceWidth)
    PROPERTY(qreal, canvasHeight, m_CanvasHeight, kReferenceHeight)
    PROPERTY(QSizeF, screenSize, m_ScreenSize)
    Q_PROPERTY(qreal referenceWidth READ referenceWidth CONSTANT FINAL)

public:
    static constexpr qreal kReferenceWidth = 720;
    static constexpr qreal kReferenceHeight = 1280;

    qreal referenceWidth() const { return kReferenceWidth; }

    /// In pixels; the view says so each time the window changes its size.
    Q_INVOKABLE void SetScreenSize(qreal width, qreal height);
    /// Taken into [0, 1].
    void SetMatchWidthOrHeight(qreal weight);
    qreal MatchWidthOrHeight() const { return m_Match; }

private:
    void Fit();

    qreal m_Match = 1;
};
