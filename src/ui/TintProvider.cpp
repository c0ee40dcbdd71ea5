/*
 * Renders a built-in SVG on a transparent image and then recolours it.
 */
#include "ui/TintProvider.h"

#include <QPainter>
#include <QSvgRenderer>

QImage TintProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // Whatever follows the first slash is the name, so it may hold slashes itself.
    QSvgRenderer svg(":/pictures/" + id.section('/', 1) + ".svg");
    if (!svg.isValid()) return {};
    *size = svg.defaultSize();

    QImage image(requestedSize.isEmpty() ? *size : requestedSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    // Keeps the alpha of what is drawn and takes the fill's colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor('#' + id.section('/', 0, 0)));
    return image;
}
