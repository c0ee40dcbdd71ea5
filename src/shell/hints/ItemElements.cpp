/*
 * Finds interface items by object name, tells where they are and whether they can be seen, and
 * clicks buttons among them. Find() and Click() both go through ItemNamed(), which remembers one
 * result per name and searches again only while it has no visible item. Searches for a name are
 * spaced out, so an item that has just appeared can be missed for up to a quarter of a second.
 */
#include "shell/hints/ItemElements.h"

#include <QQuickWindow>

#include "platform/runtime/FrameLoop.h"

namespace {

/// A search walks every item, which is too much for each frame.
constexpr double kSecondsBetweenSearches = 0.25;

/// A visible one, if there is any.
QQuickItem* FindBelow(const QQuickItem& parent, const QString& name) {
    // The first hidden match is the answer when no visible one turns up, so a caller can tell a
    // hidden item from a missing one.
    QQuickItem* hidden = nullptr;
    for (QQuickItem* child : parent.childItems()) {
        QQuickItem* found = child->objectName() == name ? child : FindBelow(*child, name);
        if (found && found->isVisible()) return found;
        if (!hidden) hidden = found;
    }
    return hidden;
}

}  // namespace

ScreenElements::Element ItemElements::Find(const QString& name) {
    const QQuickItem* item = ItemNamed(name);
    if (!item) return {};
    const QRectF place = item->mapRectToItem(this, item->boundingRect());
    Element element{.exists = true,
                    .active = item->isVisible(),
                    .inSight = item->isVisible() && contains(place.center()),
                    .place = {place.topLeft() * PixelsPerUnit(), place.size() * PixelsPerUnit()}};
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        element.inPopup |= above->objectName() == "PopupSwitch";
        // An item scrolled out of a clipping ancestor is not in sight, even when its centre lies
        // within this item.
        if (above->clip()) element.inSight &= above->contains(mapToItem(above, place.center()));
    }
    return element;
}

bool ItemElements::Click(const QString& name) {
    QQuickItem* item = ItemNamed(name);
    // Emits the button's signal directly rather than sending a touch, so an item lying on top does
    // not block it.
    return item && item->isVisible() && item->isEnabled() && item->inherits("QQuickAbstractButton") &&
           QMetaObject::invokeMethod(item, "clicked");
}

qreal ItemElements::PixelsPerUnit() const {
    // Measures one unit after all scaling: at a scale of 0.5 and a pixel ratio of 3 it is 1.5
    // pixels.
    return mapRectToScene({0, 0, 1, 1}).width() * (window() ? window()->devicePixelRatio() : 1);
}

QQuickItem* ItemElements::ItemNamed(const QString& name) {
    Search& search = m_Searches[name];
    if (window() && !(search.item && search.item->isVisible()) && Time::Now() >= search.nextTime)
        search = {FindBelow(*window()->contentItem(), name), Time::Now() + kSecondsBetweenSearches};
    return search.item;
}
