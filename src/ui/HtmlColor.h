#pragma once

#include <algorithm>
#include <cctype>
#include <optional>

#include <QColor>

/// A colour from data, as on the web: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (alpha last) or a name; nothing when it
/// is none.
inline std::optional<QColor> ParseHtmlColor(const QString& text) {
    if (!text.startsWith('#')) {
        const QColor named = QColor::fromString(text);
        return named.isValid() ? std::optional(named) : std::nullopt;
    }
    const QStringView digits = QStringView(text).sliced(1);
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    if (!isShort && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    if (!std::ranges::all_of(digits, [](QChar digit) { return std::isxdigit(digit.toLatin1()); })) return std::nullopt;
    // One digit of the short forms stands for two of the same.
    const qsizetype width = isShort ? 1 : 2;
    int channels[4] = {0, 0, 0, 255};
    for (qsizetype channel = 0; channel * width < digits.size(); ++channel) {
        const int value = digits.sliced(channel * width, width).toInt(nullptr, 16);
        channels[channel] = isShort ? value * 17 : value;
    }
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}

/// The same colour as a view takes it ("#RRGGBB", or "#AARRGGBB" when it is not opaque).
inline std::optional<QString> HtmlColor(const QString& text) {
    const std::optional<QColor> color = ParseHtmlColor(text);
    if (!color) return std::nullopt;
    return color->name(color->alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}
