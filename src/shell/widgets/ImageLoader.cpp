#include "shell/widgets/ImageLoader.h"

#include <QPainter>

#include "core/web/Pictures.h"
#include "core/web/Web.h"

ImageLoader::ImageLoader(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &ImageLoader::settingsChanged, this, [this] { update(); });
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

void ImageLoader::Show(const QImage& picture, bool loading) {
    m_Picture = picture;
    m_DownloadProcessing = loading;
    Q_EMIT pictureChanged();
    update();
}

void ImageLoader::paint(QPainter* painter) {
    if (!IsReady() || size().isEmpty()) return;
    const QImage scaled = m_Picture.scaled(
        size().toSize(), m_Crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QRectF place(QPoint(int(width() - scaled.width()) / 2, int(height() - scaled.height()) / 2), scaled.size());

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(scaled);
    painter->setBrushOrigin(place.topLeft());
    painter->drawRoundedRect(place & boundingRect(), m_Radius, m_Radius);
}
