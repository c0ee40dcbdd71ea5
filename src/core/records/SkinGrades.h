#pragma once

#include <QMap>
#include <QString>

namespace Utils {

// By index, as the market's data spells them.
const QMap<int, QString>& GetAllConditions();
const QMap<int, QString>& GetAllRarities();

}  // namespace Utils

/// The last of the conditions: it stands for whatever has no wear.
constexpr int kOtherCondition = 5;
