#include "shell/widgets/ImageLoader.h"

#include <QPainter>
#include <QQuickWindow>

#include "core/web/Pictures.h"
#include "core/web/Web.h"

ImageLoader::ImageLoader(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &ImageLoader::settingsChanged, this, [this] {
        Restore();
        update();
    });
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (!m_DownloadProcessing && (m_URL.isEmpty() || m_URL != m_ActualURL)) Download();
    });
}

QString ImageLoader::WithThumbnailSize(const QString& url, int size) {
    const bool scalable = url.contains("{sk}") || url.contains("{av}");
    return scalable && size >= 0 ? url + QString("/%1x%1").arg(size) : url;
}

void ImageLoader::SetURL(const QString& url) {
    if (m_URL == url) return;
    m_URL = url;
    m_ActualURL.clear();
    Q_EMIT urlChanged();
    Show({}, false);
    Download();
}

void ImageLoader::componentComplete() {
    QQuickPaintedItem::componentComplete();
    Download();
}

void ImageLoader::Download() {
    if (!isComponentComplete() || !isVisible()) return;
    m_AwaitingSize = m_URL.startsWith(kResourcesScheme) && size().isEmpty();
    if (m_AwaitingSize) return;
    const auto answered = [this, url = m_URL](bool ok, const QImage& picture, int) {
        if (url != m_URL) return;
        m_ActualURL = ok ? url : QString();
        Show(ok || m_PlaceholderSprite.isEmpty() ? picture : LoadBuiltInPicture(m_PlaceholderSprite), false);
    };
    Show({}, true);
    Web::LoadSprite(WithThumbnailSize(m_URL, m_ThumbnailSize), m_MaximumCacheTime, {this, answered}, m_MipMapName,
                    DrawingSize());
}

// A layout may resize the item several times before a frame; the picture is loaded for the size it ends with.
void ImageLoader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) polish();
}

void ImageLoader::updatePolish() {
    QQuickPaintedItem::updatePolish();
    if (m_AwaitingSize && !size().isEmpty()) return Download();
    const QSize drawn = DrawnSize() * PixelRatio();
    if (drawn.width() > m_Picture.width() || drawn.height() > m_Picture.height()) Restore();
}

void ImageLoader::Show(const QImage& picture, bool loading) {
    m_Picture = picture;
    m_Aspect = picture.isNull() ? 0 : qreal(picture.width()) / picture.height();
    m_Reduced = false;
    m_DownloadProcessing = loading;
    Q_EMIT pictureChanged();
    update();
}

QSize ImageLoader::DrawnSize() const {
    if (m_Picture.isNull() || size().isEmpty()) return {};
    return m_Picture.size().scaled(size().toSize(), m_Crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
}

qreal ImageLoader::PixelRatio() const {
    return window() ? window()->effectiveDevicePixelRatio() : 1;
}

// A cropped drawing must cover the item whatever its proportions, so it is drawn in its own size.
QSize ImageLoader::DrawingSize() const {
    return m_URL.startsWith(kResourcesScheme) && !m_Crop ? (size() * PixelRatio()).toSize() : QSize();
}

/// Brings back the picture in the size it was loaded, or draws a built-in one anew, without the spinner, for a larger
/// drawing.
void ImageLoader::Restore() {
    if (m_Picture.isNull() || m_Restoring) return;
    const bool placeholder = m_ActualURL != m_URL;
    if (!m_Reduced && (placeholder || DrawingSize().isEmpty())) return;
    if (placeholder) {
        m_Picture = LoadBuiltInPicture(m_PlaceholderSprite);
        m_Reduced = false;
        return update();
    }
    m_Restoring = true;
    const auto answered = [this, url = m_URL](bool ok, const QImage& picture, int) {
        m_Restoring = false;
        if (!ok || url != m_URL || picture.width() <= m_Picture.width()) return;
        m_Picture = picture;
        m_Reduced = false;
        update();
    };
    Web::LoadSprite(WithThumbnailSize(m_URL, m_ThumbnailSize), m_MaximumCacheTime, {this, answered}, m_MipMapName,
                    DrawingSize());
}

void ImageLoader::paint(QPainter* painter) {
    if (!IsReady() || size().isEmpty()) return;
    // In the screen's pixels, which may be several to a unit of the item.
    const qreal ratio = PixelRatio();
    const QSize drawn = DrawnSize();
    const QImage scaled = m_Picture.scaled(drawn * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // What is drawn is all that is kept: the loaded picture may be many times larger.
    if (scaled.width() < m_Picture.width() && scaled.height() < m_Picture.height()) {
        m_Picture = scaled;
        m_Reduced = true;
    }
    const QRectF place(QPoint(int(width() - drawn.width()) / 2, int(height() - drawn.height()) / 2), drawn);

    QBrush brush(scaled);
    brush.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->setBrushOrigin(place.topLeft());
    painter->drawRoundedRect(place & boundingRect(), m_Radius, m_Radius);
}
