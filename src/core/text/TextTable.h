#pragma once

#include <optional>

#include <QHash>
#include <QString>

#include "core/text/TTag.h"

/// The built-in texts of one language.
using TextTable = QHash<TTag, QString>;

inline size_t qHash(TTag tag, size_t seed = 0) {
    return qHash(int(tag), seed);
}

/// Such as "RETRY".
const QString& TagName(TTag tag);
/// By its exact name.
std::optional<TTag> ParseTag(const QString& name);

/// Adds the lines "KEY:text" to the table. A key that it holds already keeps its text.
void ReadTextTable(const QString& lines, TextTable& table);
