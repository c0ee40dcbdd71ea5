/*
 * Picks one language's text out of a RemoteTranslation, with English standing in for an empty one.
 */
#include "core/records/Translations.h"

const QString& RemoteTranslation::Get(AppLanguage language) const {
    // The explicit reference return type matters: a copy would leave Get returning a reference to
    // a dead temporary.
    const auto orEnglish = [this](const QString& text) -> const QString& { return text.isEmpty() ? english : text; };
    switch (language) {
        case AppLanguage::Polish: return orEnglish(polish);
        case AppLanguage::Russian: return orEnglish(russian);
        case AppLanguage::Spanish: return orEnglish(spanish);
        case AppLanguage::German: return orEnglish(german);
        case AppLanguage::Portuguese: return orEnglish(portuguese);
        default: return english;
    }
}
