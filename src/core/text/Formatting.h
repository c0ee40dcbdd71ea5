#pragma once

#include <QString>

namespace Utils {

/// Its two largest units, such as "3d 04h"; only the days of more than a week.
QString GetReadableTimeSpan(qint64 seconds, bool alwaysIncludeSeconds = false);
/// Its largest unit, and at least "1m".
QString GetReadableShortTimeSpan(qint64 seconds);
/// Such as "2k" and "15m".
QString AbbreviateLargeNumber(qint64 number);
QString IsoCountryCodeToFlagEmoji(const QString& code);

}  // namespace Utils
