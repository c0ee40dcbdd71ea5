/*
 * Works out a picture's rectangle in two steps. Fit turns the given anchors and offset into ones
 * that suit the picture's proportions, and Place turns those into coordinates from the top left
 * corner. Rect chains both on the current properties and stores nothing.
 */
#include "shell/widgets/ImageFitter.h"

#include <algorithm>
#include <cmath>

namespace {

qreal AnchoredLength(qreal parent, qreal anchorMin, qreal anchorMax, qreal delta) {
    return (anchorMax - anchorMin) * parent + delta;
}

}  // namespace

ImageFitter::Shape ImageFitter::Fit(qreal aspect, QSizeF parent, const Shape& initial) {
    // The negated test also catches NaN, for which every ordered comparison is false.
    if (!(aspect > 0) || !std::isfinite(aspect)) return initial;
    Shape shape = initial;
    if (aspect <= 1) {
        shape.anchorMin.setX(0.5);
        shape.anchorMax.setX(0.5);
        const qreal height =
            AnchoredLength(parent.height(), shape.anchorMin.y(), shape.anchorMax.y(), shape.sizeDelta.y());
        // With both anchors at 0.5 the offset is the whole width: aspect 0.5 in a 200 by 100
        // parent, fully anchored without offset, gives 50.
        shape.sizeDelta.setX(std::min(aspect * height, parent.width() + initial.sizeDelta.x()));
    } else {
        shape.anchorMin.setY(0.5);
        shape.anchorMax.setY(0.5);
        const qreal width =
            AnchoredLength(parent.width(), shape.anchorMin.x(), shape.anchorMax.x(), shape.sizeDelta.x());
        shape.sizeDelta.setY(std::min(width / aspect, parent.height() + initial.sizeDelta.y()));
    }
    return shape;
}

QRectF ImageFitter::Place(const Shape& shape, QSizeF parent) {
    const qreal width = AnchoredLength(parent.width(), shape.anchorMin.x(), shape.anchorMax.x(), shape.sizeDelta.x());
    const qreal height = AnchoredLength(parent.height(), shape.anchorMin.y(), shape.anchorMax.y(), shape.sizeDelta.y());
    const qreal centreX = (shape.anchorMin.x() + shape.anchorMax.x()) / 2 * parent.width();
    // Anchors count upwards but the result counts downwards, hence the flip.
    const qreal centreY = (1 - (shape.anchorMin.y() + shape.anchorMax.y()) / 2) * parent.height();
    return {centreX - width / 2, centreY - height / 2, width, height};
}

QRectF ImageFitter::Rect() const {
    const QSizeF parent(m_ParentWidth, m_ParentHeight);
    return Place(Fit(m_Aspect, parent, {m_AnchorMin, m_AnchorMax, m_SizeDelta}), parent);
}
