#pragma once

#include <QStringList>

namespace Utils {

bool ValidateRobloxNickname(const QString& name);

/// Drops the words that hold one of the phrases, unless that leaves none.
QString FilterDisplayName(QString name, const QStringList& phrases);
/// With the phrases that remote config blocks.
QString FilterDisplayName(const QString& name);

/// Whether `option` contains `search`.
bool CheckStringsMatch(QString search, QString option, bool toLower, bool trimNonAlphaNumericalChars);
/// What `CheckStringsMatch` compares with both switches on, for texts that are searched many times.
std::string SearchForm(QStringView text);
void AppendSearchForm(std::string& form, QStringView text);

}  // namespace Utils
