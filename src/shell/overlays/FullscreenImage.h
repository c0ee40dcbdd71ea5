#pragma once

#include "shell/overlays/Overlay.h"

/// A picture over the whole screen, closed by a tap.
class FullscreenImage : public Overlay, public Singleton<FullscreenImage> {
    VIEW_MODEL
    PROPERTY(QString, imageURL, m_Image)

public:
    FullscreenImage() : Overlay(0.2) {}

    static void Show(const QString& url, float autoHideTime = -1);
    Q_INVOKABLE static void Hide() { Get().Dismiss(); }
    static bool IsVisible() { return Get().IsActive(); }
};
