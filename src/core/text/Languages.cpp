/*
 * Converts between languages and their names; parsing compares the name with that of each value in
 * turn, up to and including `Unknown`.
 */
#include "core/text/Languages.h"

#include <boost/describe/enum_to_string.hpp>

QString LanguageName(AppLanguage language) {
    return boost::describe::enum_to_string(language, "Unknown");
}

std::optional<AppLanguage> ParseLanguage(const QString& name, Qt::CaseSensitivity sensitivity) {
    for (int value = 0; value <= int(AppLanguage::Unknown); ++value) {
        if (name.compare(LanguageName(AppLanguage(value)), sensitivity) == 0) return AppLanguage(value);
    }
    return std::nullopt;
}
