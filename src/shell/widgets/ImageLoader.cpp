#include "shell/widgets/ImageLoader.h"

#include <QPainter>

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
    const auto answered = [this, url = m_URL](bool ok, const QImage& picture, int) {
        if (url != m_URL) return;
        m_ActualURL = ok ? url : QString();
        Show(ok || m_PlaceholderSprite.isEmpty() ? picture : LoadBuiltInPicture(m_PlaceholderSprite), false);
    };
    Show({}, true);
    Web::LoadSprite(WithThumbnailSize(m_URL, m_ThumbnailSize), m_MaximumCacheTime, {this, answered}, m_MipMapName);
}

void ImageLoader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    const QSize drawn = DrawnSize();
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

/// Brings back the picture in the size it was loaded, without the spinner, for a larger drawing.
void ImageLoader::Restore() {
    if (!m_Reduced || m_Restoring) return;
    if (m_ActualURL != m_URL) {  // the placeholder
        m_Picture = LoadBuiltInPicture(m_PlaceholderSprite);
        m_Reduced = false;
        return update();
    }
    m_Restoring = true;
    const auto answered = [this, url = m_URL](bool ok, const QImage& picture, int) {
        m_Restoring = false;
        if (!ok || url != m_URL || !m_Reduced) return;
        m_Picture = picture;
        m_Reduced = false;
        update();
    };
    Web::LoadSprite(WithThumbnailSize(m_URL, m_ThumbnailSize), m_MaximumCacheTime, {this, answered}, m_MipMapName);
}

void ImageLoader::paint(QPainter* painter) {
    if (!IsReady() || size().isEmpty()) return;
    const QImage scaled = m_Picture.scaled(DrawnSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // What is drawn is all that is kept: the loaded picture may be many times larger.
    if (scaled.width() < m_Picture.width() && scaled.height() < m_Picture.height()) {
        m_Picture = scaled;
        m_Reduced = true;
    }
    const QRectF place(QPoint(int(width() - scaled.width()) / 2, int(height() - scaled.height()) / 2), scaled.size());

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(scaled);
    painter->setBrushOrigin(place.topLeft());
    painter->drawRoundedRect(place & boundingRect(), m_Radius, m_Radius);
}
