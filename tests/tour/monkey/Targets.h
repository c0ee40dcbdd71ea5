#pragma once

#include <QQuickItem>

/// What a finger could work on just now, as the item tree tells it.
struct Targets {
    explicit Targets(QQuickItem& window);

    std::vector<QQuickItem*> buttons;
    std::vector<QQuickItem*> fields;
    /// Lists and other areas that take a drag.
    std::vector<QQuickItem*> surfaces;
    /// Whether something covers the whole screen. What lies beneath it is left out.
    bool isCovered = false;

private:
    void Collect(QQuickItem& item, const QRectF& screen);
};

/// The item's name and those above it, such as "MainScene/OptionsPopup/ExitButton".
QString PathOf(const QQuickItem& item);
