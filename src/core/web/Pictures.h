#pragma once

#include <QImage>

/// An address that begins with this names a picture of assets/pictures, without its extension.
inline constexpr QLatin1String kResourcesScheme{"resources://"};

/// The file of a built-in picture such as "mascot/happy", as ":/pictures/…". Empty when there is none.
QString BuiltInPicturePath(const QString& name);
/// Its "resources://" address; empty when there is none.
QString BuiltInPictureUrl(const QString& name);
/// Null when there is none. A drawing is fitted into `size` in pixels, or comes 512 pixels along its longer side.
QImage LoadBuiltInPicture(const QString& name, QSize size = {});
/// Whether the built-in picture, as it was drawn, is too small to be sharp at `size`, and drawing it again would help.
bool IsTooSmall(const QString& name, const QImage& picture, QSize size);
/// A PNG, a JPEG or the first frame of a GIF; null for anything else.
QImage DecodePicture(const QByteArray& bytes);
