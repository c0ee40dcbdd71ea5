/*
 * Sorts the items that take a press into buttons, fields and surfaces, walking the item tree from
 * the topmost down. The walk ends at a mouse area that fills the screen. PathOf gives the rows of
 * a list the same path when their names match, which lets a caller treat them as one.
 */
#include "tests/tour/monkey/Targets.h"

#include <ranges>

#include <QQuickWindow>

Targets::Targets(QQuickItem& window) {
    // The screens lie on the part of the window that no cut-out covers.
    const auto* screens = window.window() ? window.window()->findChild<QQuickItem*>("Screens") : nullptr;
    const QRectF screen = screens ? screens->mapRectToScene(screens->boundingRect()) : window.boundingRect();
    // A cover may fall short by up to 2 units a side: on a screen 450 wide, one from 1 to 449
    // still counts.
    Collect(window, screen.adjusted(2, 2, -2, -2));
}

/// From the top down, as a tap would find them.
void Targets::Collect(QQuickItem& item, const QRectF& screen) {
    if (!item.isVisible() || !item.isEnabled()) return;
    QList<QQuickItem*> children = item.childItems();
    // Of siblings with the same z the later is drawn on top, so their order must survive the sort
    // before it is reversed.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        Collect(*child, screen);
        if (isCovered) return;
    }

    if (!item.acceptedMouseButtons() || item.size().isEmpty()) return;
    // Asked first, because a button is also a QQuickControl.
    if (item.inherits("QQuickAbstractButton")) {
        buttons.push_back(&item);
    } else if (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) {
        fields.push_back(&item);
    } else if (item.inherits("QQuickFlickable") || item.inherits("QQuickControl")) {
        surfaces.push_back(&item);
    } else if (item.inherits("QQuickMouseArea")) {
        surfaces.push_back(&item);
        isCovered = item.mapRectToScene(item.boundingRect()).contains(screen);
    }
}

QString PathOf(const QQuickItem& item) {
    QStringList names;
    // A class name such as "Row_QMLTYPE_12" gives "Row", without the number that can differ
    // between runs.
    if (item.objectName().isEmpty()) names << QString(item.metaObject()->className()).section('_', 0, 0);
    for (const QQuickItem* step = &item; step->parentItem(); step = step->parentItem()) {
        if (!step->objectName().isEmpty()) names.prepend(step->objectName());
    }
    return names.join('/');
}
