#pragma once

#include <QQuickImageProvider>

/// Serves "image://tint/RRGGBB/NAME": the built-in white picture NAME in that colour.
class TintProvider : public QQuickImageProvider {
public:
    TintProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
