#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

/// Shapes a picture's rectangle to the picture inside its parent. The rectangle is given as anchors, shares of the
/// parent counted from its bottom left corner, and a size offset added to the anchored size; it is centred on its
/// anchors. An upright or square picture is centred across and keeps the anchored height, taking the width that its
/// proportions ask for up to the parent's; a wide one is centred up and down and keeps the anchored width, taking the
/// height it asks for up to the parent's.
class ImageFitter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Width by height of the picture; 0 while there is none, which leaves the rectangle as it was given.
    Q_PROPERTY(qreal aspect MEMBER m_Aspect NOTIFY changed FINAL)
    Q_PROPERTY(qreal parentWidth MEMBER m_ParentWidth NOTIFY changed FINAL)
    Q_PROPERTY(qreal parentHeight MEMBER m_ParentHeight NOTIFY changed FINAL)
    Q_PROPERTY(QPointF anchorMin MEMBER m_AnchorMin NOTIFY changed FINAL)
    Q_PROPERTY(QPointF anchorMax MEMBER m_AnchorMax NOTIFY changed FINAL)
    Q_PROPERTY(QPointF sizeDelta MEMBER m_SizeDelta NOTIFY changed FINAL)
    /// In the parent, from its top left corner.
    Q_PROPERTY(QRectF rect READ Rect NOTIFY changed FINAL)

public:
    struct Shape {
        QPointF anchorMin{0, 0};
        QPointF anchorMax{1, 1};
        QPointF sizeDelta{0, 0};

        bool operator==(const Shape&) const = default;
    };

    static Shape Fit(qreal aspect, QSizeF parent, const Shape& initial);
    /// Where a shape lies in a parent of that size, from its top left corner.
    static QRectF Place(const Shape& shape, QSizeF parent);

    QRectF Rect() const;

Q_SIGNALS:
    void changed();

private:
    qreal m_Aspect = 0;
    qreal m_ParentWidth = 0;
    qreal m_ParentHeight = 0;
    QPointF m_AnchorMin{0, 0};
    QPointF m_AnchorMax{1, 1};
    QPointF m_SizeDelta{0, 0};
};
