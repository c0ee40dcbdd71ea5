#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// Loads the picture at an address and draws it, keeping its proportions. Views use it through WebImage.
/// It loads only while it is visible, and tries a failed address again each time it is shown. Once drawn it keeps the
/// picture only in the size it is drawn, and loads it again when it is to be drawn larger. A built-in drawing is drawn
/// in the size it is shown, so it waits until the item has a size.
class ImageLoader : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER m_URL WRITE SetURL NOTIFY urlChanged FINAL)
    /// A built-in picture, such as "avatar", for when the load fails.
    Q_PROPERTY(QString placeholder MEMBER m_PlaceholderSprite NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int thumbnailSize MEMBER m_ThumbnailSize NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString mipMapName MEMBER m_MipMapName NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int maximumCacheTime MEMBER m_MaximumCacheTime NOTIFY settingsChanged FINAL)
    /// Fills the item and cuts off the rest, rather than fitting inside it.
    Q_PROPERTY(bool crop MEMBER m_Crop NOTIFY settingsChanged FINAL)
    Q_PROPERTY(qreal radius MEMBER m_Radius NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool ready READ IsReady NOTIFY pictureChanged FINAL)
    /// Width by height of the picture; 0 without one.
    Q_PROPERTY(qreal aspect READ Aspect NOTIFY pictureChanged FINAL)

public:
    explicit ImageLoader(QQuickItem* parent = nullptr);

    /// The hosts behind "{sk}" and "{av}" serve a picture in any size that is asked for; -1 asks for none.
    static QString WithThumbnailSize(const QString& url, int size);

    void SetURL(const QString& url);
    bool IsReady() const { return !m_Picture.isNull(); }
    qreal Aspect() const { return m_Aspect; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void urlChanged();
    void settingsChanged();
    void pictureChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void Download();
    void Show(const QImage& picture, bool loading);
    QSize DrawnSize() const;
    /// Pixels of the screen to a unit of the item.
    qreal PixelRatio() const;
    /// The size a built-in drawing is asked for; empty for any other picture.
    QSize DrawingSize() const;
    void Restore();

    QString m_URL;
    QString m_ActualURL;
    QString m_PlaceholderSprite;
    QString m_MipMapName;
    int m_ThumbnailSize = -1;
    int m_MaximumCacheTime = 60;
    bool m_Crop = false;
    qreal m_Radius = 0;
    bool m_DownloadProcessing = false;
    QImage m_Picture;
    qreal m_Aspect = 0;
    /// Whether m_Picture is smaller than the one loaded.
    bool m_Reduced = false;
    bool m_Restoring = false;
    bool m_AwaitingSize = false;
};
