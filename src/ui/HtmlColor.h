#pragma once

#include <optional>

#include <QColor>

/// A colour from data: "#RGB", "#RRGGBB", "#RRGGBBAA" (alpha last, as on the web) or a name; nothing when it is none.
inline std::optional<QColor> ParseHtmlColor(const QString& text) {
    const bool endsInAlpha = text.startsWith('#') && text.size() == 9;
    const QColor color = QColor::fromString(endsInAlpha ? '#' + text.right(2) + text.mid(1, 6) : text);
    if (!color.isValid()) return std::nullopt;
    return color;
}

/// The same colour as a view takes it ("#RRGGBB", or "#AARRGGBB" when it is not opaque).
inline std::optional<QString> HtmlColor(const QString& text) {
    const std::optional<QColor> color = ParseHtmlColor(text);
    if (!color) return std::nullopt;
    return color->name(color->alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}
