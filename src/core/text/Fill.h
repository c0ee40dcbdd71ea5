#pragma once

#include <concepts>

#include <QStringList>

QString FillPlaceholders(const QString& text, const QStringList& values);

/// Puts texts or whole numbers in place of "[1]", "[2]" and so on. What it puts in is not searched again.
template <class... Values>
QString Fill(const QString& text, const Values&... values) {
    const auto asText = []<class Value>(const Value& value) {
        if constexpr (std::integral<Value>) {
            return QString::number(value);
        } else {
            return QString(value);
        }
    };
    return FillPlaceholders(text, {asText(values)...});
}

/// An amount followed by the coin sign.
inline QString CoinsText(qint64 amount) {
    return QString::number(amount) + " <sprite=0>";
}
