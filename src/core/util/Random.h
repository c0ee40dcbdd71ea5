#pragma once

#include <algorithm>

#include <QRandomGenerator>
#include <QString>

namespace Utils {

/// Letters and digits from a cryptographic source.
QString GenerateRandomString(int length);

template <class List>
List& Shuffle(List& list) {
    std::shuffle(list.begin(), list.end(), *QRandomGenerator::global());
    return list;
}

}  // namespace Utils
