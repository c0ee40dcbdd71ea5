/*
 * Names the app's languages and finds them by name.
 */
#pragma once

#include <optional>

#include "core/records/Translations.h"

/// Such as "English".
QString LanguageName(AppLanguage language);
// Gives `nullopt` when no name matches.
std::optional<AppLanguage> ParseLanguage(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);
