/*
 * Turns time spans, large numbers and country codes into short texts. Both time functions take
 * their parts from `Units` and differ in how many they keep.
 */
#include "core/text/Formatting.h"

#include <QLocale>

namespace Utils {
namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

QString TwoDigits(qint64 value, char unit) {
    return QString::number(value).rightJustified(2, '0') + unit;
}

/// From the largest unit that is not zero down to the seconds.
QStringList Units(qint64 seconds) {
    // The tests look at the whole span, so zeros below the largest unit are kept: 86400 gives
    // "1d", "00h", "00m", "00s".
    QStringList units;
    if (seconds >= kDay) units += QString::number(seconds / kDay) + 'd';
    if (seconds >= kHour) units += TwoDigits(seconds % kDay / kHour, 'h');
    if (seconds >= kMinute) units += TwoDigits(seconds % kHour / kMinute, 'm');
    return units << TwoDigits(seconds % kMinute, 's');
}

// Rounds a tie to the even neighbour: 2500 by 1000 gives 2, and 3500 gives 4. Doubling the
// remainder avoids fractions. The number must not be negative.
qint64 DivideHalfToEven(qint64 number, qint64 divisor) {
    const qint64 quotient = number / divisor;
    const qint64 twiceTheRest = number % divisor * 2;
    return quotient + (twiceTheRest > divisor || (twiceTheRest == divisor && quotient % 2 == 1));
}

}  // namespace

QString GetReadableTimeSpan(qint64 seconds, bool alwaysIncludeSeconds) {
    if (seconds <= 0) return "0s";
    const QStringList units = Units(seconds);
    // From eight full days on only the days remain: "8d", but "7d 05h". A span under a minute has
    // one unit, and `mid` then returns just that.
    return (alwaysIncludeSeconds ? units : units.mid(0, seconds / kDay > 7 ? 1 : 2)).join(' ');
}

QString GetReadableShortTimeSpan(qint64 seconds) {
    return seconds < kMinute ? "1m" : Units(seconds).first();
}

QString AbbreviateLargeNumber(qint64 number) {
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    static const QStringList suffixes{"", "k", "m", "b"};
    if (number < 1000) return english.toString(number);

    int group = 0;
    qint64 unit = 1;
    // Stops at the first unit that leaves less than 1000: 15300 stops at 1000 with group 1 and
    // becomes "15k".
    for (; number / unit >= 1000; unit *= 1000) ++group;
    return english.toString(DivideHalfToEven(number, unit)) + suffixes.value(group);
}

QString IsoCountryCodeToFlagEmoji(const QString& code) {
    // Moves "A", 65, to 127462, the regional indicator A; a pair of these shows as a flag. They do
    // not fit in 16 bits, hence the UTF-32 string.
    constexpr char32_t kToRegionalIndicator = 127397;
    std::u32string flag = code.toUpper().toStdU32String();
    for (char32_t& letter : flag) {
        if (letter >= 'A' && letter <= 'Z') letter += kToRegionalIndicator;
    }
    return QString::fromStdU32String(flag);
}

}  // namespace Utils
