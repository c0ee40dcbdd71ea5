/*
 * Brings an item into sight by moving each Flickable around it, from the innermost out.
 */
#pragma once

#include <QQuickItem>

inline void ScrollIntoSight(QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        // Not the bounding rectangle, which for a text takes in what runs past its end.
        const QRectF place = item.mapRectToItem(view, QRectF(0, 0, item.width(), item.height()));
        const auto shift = [view](const char* position, qreal start, qreal end, qreal room) {
            // An end 30 past the room moves the content by 30, but never by more than `start`, so
            // an item larger than the view shows its beginning.
            const qreal distance = start < 0 ? start : std::clamp(end - room, 0.0, start);
            if (distance != 0) view->setProperty(position, view->property(position).toReal() + distance);
        };
        shift("contentX", place.left(), place.right(), view->width());
        shift("contentY", place.top(), place.bottom(), view->height());
    }
}
