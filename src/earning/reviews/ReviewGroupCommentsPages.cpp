// An order key is "EN_1500000012_1000000003": the language, then two numbers of ten digits. The database orders a
// group by it as text, so one language is one range, and what follows the language orders them all together.

#include "core/backend/Database.h"
#include "core/util/DelayedTasks.h"
#include "earning/reviews/ReviewGroupComments.h"
#include "earning/reviews/Reviews.h"

namespace {

constexpr auto kFetchTask = "GroupedSubmissionsLangFetch";
constexpr double kLayoutSeconds = 0.02;

/// The greatest key below this one; nothing when it is malformed.
std::optional<QString> KeyBelow(const QString& key) {
    const QStringList parts = key.split('_');
    bool isNumber = false;
    const qint64 last = parts.last().toInt(&isNumber);
    if (parts.size() != 3 || !isNumber) return std::nullopt;
    return parts[0] + '_' + parts[1] + '_' + QString::number(last - 1);
}

}  // namespace

const QString& ReviewGroupComments::OrderKey(const ReviewComment& comment) const {
    return IsByRelevance() ? comment.relevantOrder : comment.newestOrder;
}

std::vector<ReviewGroupComments::Entry> ReviewGroupComments::GetReadyToShowComments() const {
    const QStringList& filters = Filters();
    std::vector<Entry> shown;
    for (const Entry& entry : m_Comments) {
        if (filters.contains(entry.second.lang)) shown.push_back(entry);
    }
    std::ranges::stable_sort(shown, std::greater(), [this](const Entry& each) { return OrderKey(each.second).mid(2); });
    return shown;
}

void ReviewGroupComments::Refresh(float initialDelay) {
    if (!instance || instance->m_ActualReviewsGroupName.isEmpty()) return;
    instance->m_Loading.Stop();
    Utils::CancelTask(kFetchTask);
    instance->m_Loading = instance->Start(instance->Load(initialDelay));
}

Routine ReviewGroupComments::Load(float initialDelay) {
    ++m_LastRefresh;
    m_AwaitedLanguages = 0;
    m_FetchFailed = false;
    m_ListContent.Clear();
    m_Loader = true;
    ShowHeader();
    co_await Seconds(initialDelay);

    for (const QString& lang : Filters()) Fetch(lang);
    Utils::DelayedTask([this] { return m_AwaitedLanguages == 0; }, {this, &ReviewGroupComments::ShowPage}, kFetchTask);
    co_await Until([] { return !Utils::IsTaskRegistered(kFetchTask); });
    co_await Seconds(kLayoutSeconds);
    m_Loader = false;
}

/// As many as it would take for this language alone to fill every page up to the present one.
void ReviewGroupComments::Fetch(const QString& lang) {
    std::vector<Entry> held = GetReadyToShowComments();
    std::erase_if(held, [&](const Entry& entry) { return entry.second.lang != lang; });
    const qint64 missing = qint64(m_CurrentPage) * SINGLE_PAGE_REVIEW_COUNT - std::ssize(held);
    if (missing <= 0 || std::ssize(held) >= m_ActualReviewsGroup.languages.value(lang).count) return;

    const QString lowest = held.empty() ? lang + "_2147483647_2147483647" : OrderKey(held.back().second);
    const auto endKey = KeyBelow(lowest);
    if (!endKey) return qCritical("[Reviews] Malformed order key: %s", qPrintable(lowest));

    const auto answered = [this, refresh = m_LastRefresh](bool success, const json::value& comments) {
        if (refresh != m_LastRefresh) return;
        if (!success) m_FetchFailed = true;
        for (const auto& [id, comment] : FromJson<OrderedMap<ReviewComment>>(comments)) {
            if (!m_Comments.contains(id)) m_Comments[id] = comment;
        }
        --m_AwaitedLanguages;
    };
    ++m_AwaitedLanguages;
    Database::GetOnce("SurveyCenter/GroupedSubmissions/" + m_ActualReviewsGroupName,
                      IsByRelevance() ? "relevantOrder" : "newestOrder", lang, *endKey,
                      int(std::min<qint64>(missing, INT_MAX)), {this, answered}, Reviews::kCacheAge,
                      Reviews::CacheSalt());
}

void ReviewGroupComments::ShowPage() {
    const std::vector<Entry> shown = GetReadyToShowComments();
    const qint64 first = qint64(m_CurrentPage - 1) * SINGLE_PAGE_REVIEW_COUNT;
    for (qint64 i = first; i < std::min<qint64>(first + SINGLE_PAGE_REVIEW_COUNT, std::ssize(shown)); ++i) {
        m_ListContent.Add(m_ActualReviewsGroupName).Setup(shown[i].first, shown[i].second);
    }
}
