#include "earning/reviews/ReviewGroupComments.h"

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "earning/reviews/ReviewsLanguagePopup.h"

namespace {

constexpr int kUsualPageSize = 5;
constexpr float kSwitchDelay = 0.25f;

void Remember(QString UserNode::UserManaged::*choice, const QString& value) {
    if (UserNode::UserManaged* user = SessionManager::GetUserManaged()) user->*choice = value;
    SessionManager::SaveUserNode();
}

}  // namespace

void ReviewGroupComments::Setup(const QString& groupName, const ReviewsGroup& group) {
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    if (!user) return;
    const qint64 pageSize = RemoteConfig::GetLong("TasksReviewsSinglePageReviewsCount", kUsualPageSize);
    SINGLE_PAGE_REVIEW_COUNT = pageSize < 1 ? kUsualPageSize : int(std::min<qint64>(pageSize, INT_MAX));
    m_ActualReviewsGroupName = groupName;
    m_ActualReviewsGroup = group;
    ChooseLanguages(user->reviewsLangFilters);
    ActualSortOption = user->reviewsSortOption;
    if (ActualSortOption.isEmpty())
        ActualSortOption = RemoteConfig::GetString("TasksReviewsDefaultSorting", "RELEVANT");
    m_Comments = {};
    m_CurrentPage = 1;
    Refresh(1);
}

void ReviewGroupComments::ChooseLanguages(const QString& saved) {
    const auto& languages = m_ActualReviewsGroup.languages;
    QStringList& filters = Filters();
    if (!saved.isEmpty()) filters = saved.split(',');
    filters.removeIf([&](const QString& code) { return !languages.contains(code); });
    if (filters.isEmpty() && !languages.empty()) {
        const QString fallback = languages.contains("EN") ? "EN" : languages.front().first;
        for (const QString& code : {Translator::GetLanguageISO(), Translator::GetSystemLanguageISO()}) {
            filters << (languages.contains(code) ? code : fallback);
        }
    }
    filters.removeDuplicates();
}

void ReviewGroupComments::Refresh() {
    if (!instance) return;
    instance->ShowHeader();
    for (ReviewCommentTile* tile : instance->m_ListContent.Items()) tile->Refresh();
}

void ReviewGroupComments::ShowHeader() {
    const QStringList& filters = Filters();
    const QString only = filters.size() == 1 ? filters.first() : QString();
    m_FilterFlag = Translator::GetLanguageFlagSprite(only);
    m_FilterText = filters.size() > 1 ? Translator::Translate(TTag::REVIEWS_FILTER_BY_LANGUAGES, filters.size())
                                      : NativeLanguageName(only).toUpper();
    m_SortIcon = IsByRelevance();
    m_SortText = Translator::Translate(IsByRelevance() ? TTag::REVIEWS_SORT_RELEVANT : TTag::REVIEWS_SORT_NEWEST);

    const int pages = GetPaginationCount();
    m_PageText = QString("%1/%2").arg(m_CurrentPage).arg(pages);
    m_PaginationNav = pages > 1;
    m_PagePrevious = m_CurrentPage > 1;
    m_PageNext = m_CurrentPage < pages;
}

int ReviewGroupComments::GetPaginationCount() const {
    qint64 count = 0;
    for (const QString& code : Filters()) count += m_ActualReviewsGroup.languages.value(code).count;
    return int(std::clamp<qint64>((count + SINGLE_PAGE_REVIEW_COUNT - 1) / SINGLE_PAGE_REVIEW_COUNT, 0, INT_MAX));
}

void ReviewGroupComments::ChangeLanguage() const {
    if (!m_Loader) ReviewsLanguagePopup::Setup(m_ActualReviewsGroup);
}

void ReviewGroupComments::AddLanguageFilter(const QString& lang) {
    QStringList& filters = Filters();
    if (!filters.contains(lang)) {
        filters << lang;
    } else if (filters.size() > 1) {
        filters.removeOne(lang);
    }
    Get().m_CurrentPage = 1;
    Remember(&UserNode::UserManaged::reviewsLangFilters, filters.join(','));
    Refresh(0);
}

void ReviewGroupComments::ToggleSort() {
    if (m_Loader) return;
    ActualSortOption = IsByRelevance() ? "NEWEST" : "RELEVANT";
    m_CurrentPage = 1;
    m_Comments = {};
    Analytics::Report("reviewCenterSortingChanged");
    Remember(&UserNode::UserManaged::reviewsSortOption, ActualSortOption);
    Refresh(kSwitchDelay);
}

void ReviewGroupComments::Retry() {
    if (!m_Loader) Refresh(0);
}

void ReviewGroupComments::SwitchPage(int value) {
    if (m_Loader) return;
    m_CurrentPage = std::max(1, std::min(m_CurrentPage + value, GetPaginationCount()));
    Analytics::Report("reviewCenterPageChanged");
    Refresh(kSwitchDelay);
}
