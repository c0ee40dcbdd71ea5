#pragma once

#include <QRectF>
#include <QString>

#include "platform/runtime/Singleton.h"

/// The named elements on screen, as a hint needs them. The hint's view provides it, so there is none without a window.
class ScreenElements : public Singleton<ScreenElements> {
public:
    struct Element {
        bool exists = false;  // a view is loaded only when it is first shown
        bool active = false;
        bool inSight = false;  // active, and not scrolled away
        bool inPopup = false;
        QRectF place;  // in pixels
    };

    virtual ~ScreenElements() = default;

    virtual QSizeF ScreenPixels() const = 0;
    virtual Element Find(const QString& name) = 0;
    /// False when it is no button.
    virtual bool Click(const QString& name) = 0;
};
