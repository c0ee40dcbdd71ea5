#pragma once

#include "earning/reviews/ReviewCommentTile.h"
#include "platform/runtime/ListModel.h"
#include "platform/runtime/RunState.h"

/// A group's reviews, a page at a time. Each language is fetched by itself, only as far as the page needs, and they
/// are merged here.
class ReviewGroupComments : public Component, public Singleton<ReviewGroupComments> {
    VIEW_MODEL
    LIST(ComponentList<ReviewCommentTile>, tiles, m_ListContent)
    PROPERTY(bool, loading, m_Loader)
    /// A query of the last refresh failed: the page shows what is held, and offers to try again.
    PROPERTY(bool, fetchFailed, m_FetchFailed)
    PROPERTY(QString, filterFlag, m_FilterFlag)
    PROPERTY(QString, filterText, m_FilterText)
    PROPERTY(bool, byRelevance, m_SortIcon)
    PROPERTY(QString, sortText, m_SortText)
    PROPERTY(QString, pageText, m_PageText)
    PROPERTY(bool, pagination, m_PaginationNav)
    PROPERTY(bool, hasPrevious, m_PagePrevious)
    PROPERTY(bool, hasNext, m_PageNext)

public:
    using Entry = OrderedMap<ReviewComment>::Entry;

    void Setup(const QString& groupName, const ReviewsGroup& group);
    /// Loads and shows the present page. It takes the place of a refresh that is still running.
    static void Refresh(float initialDelay);
    /// After the language has changed.
    static void Refresh();
    /// Adds the language, or removes it unless it is the only one.
    static void AddLanguageFilter(const QString& lang);

    static const QStringList& ActualLanguageFilters() { return Filters(); }
    int GetPaginationCount() const;
    /// The fetched reviews in the filter's languages, in the order they are shown.
    std::vector<Entry> GetReadyToShowComments() const;

    Q_INVOKABLE void ChangeLanguage() const;
    Q_INVOKABLE void ToggleSort();
    Q_INVOKABLE void SwitchPage(int value);
    Q_INVOKABLE void Retry();

private:
    /// The filter is kept from one group to the next, also across sign-ins.
    struct RunData {
        QStringList ActualLanguageFilters;
    };
    static QStringList& Filters() { return RunState::Of<RunData>().ActualLanguageFilters; }

    void ChooseLanguages(const QString& saved);
    void ShowHeader();

    // ReviewGroupCommentsPages.cpp
    bool IsByRelevance() const { return ActualSortOption == "RELEVANT"; }
    const QString& OrderKey(const ReviewComment& comment) const;
    Routine Load(float initialDelay);
    void Fetch(const QString& lang);
    void ShowPage();

    QString m_ActualReviewsGroupName;
    ReviewsGroup m_ActualReviewsGroup;
    QString ActualSortOption;
    int SINGLE_PAGE_REVIEW_COUNT = 1;
    int m_CurrentPage = 1;
    /// All that has been fetched of this group under this sort.
    OrderedMap<ReviewComment> m_Comments;

    RoutineHandle m_Loading;
    /// Counts the refreshes, so that a late answer is not taken for another group's or sort's.
    int m_LastRefresh = 0;
    int m_AwaitedLanguages = 0;
};
