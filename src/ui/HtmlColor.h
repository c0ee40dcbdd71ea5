#pragma once

#include <optional>

#include <QColor>

/// A colour from data ("#RGB", "#RRGGBB", "#RRGGBBAA" or a name) as a view takes it; nothing when it is none.
inline std::optional<QString> HtmlColor(const QString& text) {
    const bool endsInAlpha = text.startsWith('#') && text.size() == 9;
    const QColor color = QColor::fromString(endsInAlpha ? '#' + text.right(2) + text.mid(1, 6) : text);
    if (!color.isValid()) return std::nullopt;
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}
