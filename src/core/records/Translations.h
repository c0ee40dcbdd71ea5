#pragma once

#include "core/records/Json.h"

/// The names are written into settings and records, so they never change.
BOOST_DEFINE_ENUM_CLASS(AppLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
                        Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
                        Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
                        Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
                        Vietnamese, ChineseSimplified, ChineseTraditional, Unknown)

/// A text, or a picture's address, in the six languages of the app.
struct RemoteTranslation {
    QString english;
    QString polish;
    QString russian;
    QString spanish;
    QString german;
    QString portuguese;

    /// The text in that language, else the English one, which may be empty too.
    const QString& Get(AppLanguage language) const;
};
BOOST_DESCRIBE_STRUCT(RemoteTranslation, (), (english, polish, russian, spanish, german, portuguese))

/// One entry of a text given as a list of languages.
struct Translation {
    QString lang;  // an AppLanguage name
    QString translation;
};
BOOST_DESCRIBE_STRUCT(Translation, (), (lang, translation))
