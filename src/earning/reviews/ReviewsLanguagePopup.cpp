/*
 * Makes one row per language of a review group, the most reviewed first, and marks those in the
 * filter that ReviewGroupComments keeps. Setup builds the rows and opens the popup. A press
 * changes the filter and sends the same rows through ShowTiles again, so the marks are read back
 * from the filter and not toggled here.
 */
#include "earning/reviews/ReviewsLanguagePopup.h"

#include <QLocale>

#include "core/analytics/Analytics.h"
#include "core/text/Translator.h"
#include "earning/reviews/ReviewGroupComments.h"

QString NativeLanguageName(const QString& code) {
    const QLocale::Language language = QLocale::codeToLanguage(code.toLower());
    // AnyLanguage would match the locales of all languages below, and the shortest name among them
    // would come back for an unknown code.
    if (language == QLocale::AnyLanguage) return {};
    // Some regions put themselves into the name, as in "American English": the shortest is the plain one.
    QString shortest;
    for (const QLocale& locale : QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString name = locale.nativeLanguageName();
        if (shortest.isEmpty() || name.size() < shortest.size()) shortest = name;
    }
    return shortest;
}

void ReviewsLanguagePopup::Setup(const ReviewsGroup& group) {
    if (!instance) return;
    std::vector languages(group.languages.begin(), group.languages.end());
    // The sort is stable, so languages with equal counts keep their order from the group.
    std::ranges::stable_sort(languages, std::greater(), [](const auto& entry) { return entry.second.count; });

    // The whole line takes the tile's colour, the number too.
    const QString countText =
        Translator::Translate(TTag::REVIEWS_REVIEW_COUNT).replace("<color=white>[1]</color>", "[1]");
    std::vector<ReviewLanguageTile> tiles;
    for (const auto& [code, language] : languages) {
        tiles.push_back({code, Translator::GetLanguageFlagSprite(code), NativeLanguageName(code).toUpper(),
                         Fill(countText, language.count)});
    }
    instance->ShowTiles(std::move(tiles));
    instance->Open();
}

void ReviewsLanguagePopup::LanguageButton(const QString& langCode) {
    Analytics::Report("reviewCenterLanguagesChanged");
    ReviewGroupComments::AddLanguageFilter(langCode);
    ShowTiles(m_ListContent.Rows());
}

void ReviewsLanguagePopup::ShowTiles(std::vector<ReviewLanguageTile> tiles) {
    const QStringList& filter = ReviewGroupComments::ActualLanguageFilters();
    for (ReviewLanguageTile& tile : tiles) tile.selected = filter.contains(tile.langCode);
    m_ListContent.Set(std::move(tiles));
}
