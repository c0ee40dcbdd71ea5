#pragma once

#include "core/records/Reviews.h"
#include "platform/runtime/ListModel.h"
#include "shell/navigation/PopupController.h"

/// What a language calls itself, such as "Deutsch" for "DE"; empty for a code that is none.
QString NativeLanguageName(const QString& code);

struct ReviewLanguageTile {
    QString langCode;
    QString flag;
    QString label;
    QString reviews;
    bool selected = false;
};
BOOST_DESCRIBE_STRUCT(ReviewLanguageTile, (), (langCode, flag, label, reviews, selected))

/// The languages of a group's reviews, each of which can be put into the filter or taken out.
class ReviewsLanguagePopup : public PopupController, public Singleton<ReviewsLanguagePopup> {
    VIEW_MODEL
    LIST(RowList<ReviewLanguageTile>, languages, m_ListContent)

public:
    static void Setup(const ReviewsGroup& group);

    Q_INVOKABLE void LanguageButton(const QString& langCode);

private:
    /// Marks those in the filter.
    void ShowTiles(std::vector<ReviewLanguageTile> tiles);
};
