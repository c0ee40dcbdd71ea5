#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>

#include "shell/hints/ScreenElements.h"

/// Finds the items of its window by their `objectName`. It fills the canvas.
class ItemElements : public QQuickItem, public ScreenElements {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    QSizeF ScreenPixels() const override { return size() * PixelsPerUnit(); }
    Element Find(const QString& name) override;
    bool Click(const QString& name) override;

private:
    struct Search {
        QPointer<QQuickItem> item;
        double nextTime = 0;
    };

    qreal PixelsPerUnit() const;
    QQuickItem* ItemNamed(const QString& name);

    QHash<QString, Search> m_Searches;
};
