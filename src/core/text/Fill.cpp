/*
 * Copies the text in one pass and replaces the placeholders from "[1]" to "[9]"; a number without
 * a value, such as "[3]" with two values, stays as written.
 */
#include "core/text/Fill.h"

QString FillPlaceholders(const QString& text, const QStringList& values) {
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool bracketed = text[i] == '[' && i + 2 < text.size() && text[i + 2] == ']';
        const int number = bracketed ? text[i + 1].digitValue() : 0;
        if (number >= 1 && number <= values.size()) {
            filled += values[number - 1];
            i += 2;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
