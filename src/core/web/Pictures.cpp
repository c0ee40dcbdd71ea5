/*
 * Finds built-in pictures by name, draws the SVG ones at the size asked for, and decodes
 * downloaded bytes. The built-in functions get their paths from BuiltInPicturePath, so its check
 * of the name covers them too. Failure shows as an empty path or a null image.
 */
#include "core/web/Pictures.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

constexpr int kDrawingSide = 512;

QImage Draw(const QString& path, QSize size) {
    QSvgRenderer drawing(path);
    if (!drawing.isValid()) return {};
    if (size.isEmpty()) size = {kDrawingSide, kDrawingSide};
    // The proportions are kept: a drawing of 100 by 50 fitted into 512 by 512 becomes 512 by 256.
    QImage picture(drawing.defaultSize().scaled(size, Qt::KeepAspectRatio), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show wherever the drawing leaves gaps.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    return picture;
}

/// By the first bytes, so that no other decoder ever sees what the web sent.
const char* FormatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG")) return "png";
    if (bytes.startsWith("\xFF\xD8")) return "jpeg";
    if (bytes.startsWith("GIF8")) return "gif";
    return nullptr;
}

}  // namespace

QString BuiltInPicturePath(const QString& name) {
    // Names come from the server. Without dots, none leads out of the folder.
    static const QRegularExpression plainName(R"(\A[\w-]+(/[\w-]+)*\z)");
    if (!plainName.match(name).hasMatch()) return {};
    // The SVG comes first, so it wins where both files exist.
    for (const char* extension : {".svg", ".png"}) {
        if (const QString path = ":/pictures/" + name + extension; QFile::exists(path)) return path;
    }
    return {};
}

QString BuiltInPictureUrl(const QString& name) {
    return BuiltInPicturePath(name).isEmpty() ? QString() : kResourcesScheme + name;
}

QImage LoadBuiltInPicture(const QString& name, QSize size) {
    const QString path = BuiltInPicturePath(name);
    if (path.isEmpty()) return {};
    return path.endsWith(".svg") ? Draw(path, size) : QImage(path);
}

bool IsTooSmall(const QString& name, const QImage& picture, QSize size) {
    // This must be the same default as in Draw, or a picture would be measured against a size it
    // was not drawn for.
    if (size.isEmpty()) size = {kDrawingSide, kDrawingSide};
    // A picture of 200 by 100 wanted at 400 by 400 would need 400 by 200, so it is too small. Only
    // an SVG gains from a new drawing.
    const QSize wanted = picture.size().scaled(size, Qt::KeepAspectRatio);
    return (wanted.width() > picture.width() || wanted.height() > picture.height()) &&
           BuiltInPicturePath(name).endsWith(".svg");
}

QImage DecodePicture(const QByteArray& bytes) {
    const char* format = FormatOf(bytes);
    return format ? QImage::fromData(bytes, format).convertToFormat(QImage::Format_RGBA8888) : QImage();
}
