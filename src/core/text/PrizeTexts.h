#pragma once

#include <QColor>

namespace Utils {

QString GetCoinsRewardTitle(const QString& provider);
QString GetCurrencyNameSprite(const QString& currency);
QColor GetCurrencyColor(const QString& currency);
/// A "resources://" address; empty when the type has no picture.
QString GetPayoutTypeIcon(const QString& payoutType);
/// Puts the Robux sign in place of the word.
QString ProcessPayoutName(QString name, bool allowColor);

}  // namespace Utils
