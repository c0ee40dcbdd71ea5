/*
 * Appends random characters until the text has `length` of them; zero or less gives an empty text.
 */
#include "core/util/Random.h"

QString Utils::GenerateRandomString(int length) {
    static constexpr QLatin1String kAlphabet{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"};
    QString text;
    while (text.size() < length) text += kAlphabet[QRandomGenerator::system()->bounded(kAlphabet.size())];
    return text;
}
