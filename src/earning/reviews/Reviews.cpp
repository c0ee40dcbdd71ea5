#include "earning/reviews/Reviews.h"

#include "core/backend/Database.h"
#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "earning/reviews/ReviewGroupDetails.h"
#include "platform/Settings.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/Blockers.h"
#include "ui/Markup.h"

namespace {

constexpr auto kStampNode = "SurveyCenter/groupingTs";
constexpr auto kReloadProcessed = "[Reviews] Got new groupingTs! Reload processed.";
constexpr int kMostTilesWithoutSearch = 10;

bool IsIOS() {
    return Settings::Get().platform == Platform::IOS;
}

int ActivityScore(const ReviewsGroup& group) {
    return IsIOS() ? group.activityScore_iOS : group.activityScore;
}

int KnownStamp() {
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    return user ? user->surveyCenterTimestamp : 0;
}

int RemoteInt(const char* key, int fallback) {
    return int(std::clamp<qint64>(RemoteConfig::GetLong(key, fallback), INT_MIN, INT_MAX));
}

}  // namespace

QString Reviews::CacheSalt() {
    return ':' + QString::number(KnownStamp());
}

void Reviews::Refresh() {
    if (!instance) return;
    for (ReviewsGroupTile* tile : instance->m_ScrollViewContent.Items()) tile->Refresh();
}

void Reviews::OnShow() {
    if (!m_SearchActive) m_SearchActive = RemoteConfig::GetBool("SurveyCenterSearchActive", true) && KnownStamp() > 0;
    if (!m_Groups) Load();
}

void Reviews::Load() {
    m_ScrollViewContent.Clear();
    m_Loader = true;
    const auto stamped = [this, load = ++m_LastLoad](bool, const json::value& stamp) {
        if (load == m_LastLoad) QueryGroups(FromJson(stamp, 0));
    };
    Database::GetOnce(kStampNode, {this, stamped});
}

void Reviews::QueryGroups(int stamp) {
    if (UserNode::UserManaged* user = SessionManager::GetUserManaged()) user->surveyCenterTimestamp = stamp;
    SessionManager::SaveUserNode();
    Database::SubscribeNodeValue(kStampNode, {this, &HandleGroupingTsChange});

    const auto listed = [this, load = m_LastLoad](bool success, const json::value& groups) {
        if (load == m_LastLoad) ShowGroups(success, groups);
    };
    Database::GetOnce("SurveyCenter/GroupsList/" + Utils::CountryCode(),
                      IsIOS() ? "activityScore_iOS" : "activityScore", RemoteInt("TasksReviewsMinActivityScore", 1),
                      INT_MAX, RemoteInt("TasksReviewsGroupsLimit", 20), true, {this, listed}, kCacheAge, CacheSalt());
}

void Reviews::ShowGroups(bool success, const json::value& groups) {
    m_Loader = false;
    if (success) {
        m_Groups = FromJson<OrderedMap<ReviewsGroup>>(groups);
        std::vector sorted(m_Groups->begin(), m_Groups->end());
        std::ranges::stable_sort(sorted, std::greater(), [](const auto& entry) { return ActivityScore(entry.second); });
        for (const auto& [name, group] : sorted)
            m_ScrollViewContent.Add(m_ScrollViewContent.count()).Setup(name, group);
    }
    ClearSearchInput();
    m_NoGroupsText = CountShownTiles() == 0;
    m_Search = m_SearchActive.value_or(false) && CountShownTiles() > kMostTilesWithoutSearch;
}

int Reviews::CountShownTiles() {
    return int(std::ranges::count_if(m_ScrollViewContent.Items(), &Component::IsActive));
}

void Reviews::OnSearchInputValueChanged(const QString& newValue) {
    const bool showsIdle = RemoteConfig::GetBool("TasksReviewsShowZeroActivityGroupsOnDefault", true);
    m_SearchInput = newValue;
    for (ReviewsGroupTile* tile : m_ScrollViewContent.Items()) {
        tile->SetActive(newValue.isEmpty() ? showsIdle || ActivityScore(tile->GetGroup()) > 0
                                           : tile->Name().toLower().contains(newValue.toLower()));
    }
    m_SearchNoResultsText = Translator::Translate(TTag::REVIEWS_SEARCH_NO_RESULTS, Literal(newValue));
    m_SearchNoResults = CountShownTiles() == 0;
}

void Reviews::ClearSearchInput() {
    OnSearchInputValueChanged({});
    m_SearchNoResults = false;
}

void Reviews::HandleGroupingTsChange(const DatabaseEvent& event) {
    if (event.Failed()) return;
    if (event.As<int>().value_or(0) == KnownStamp()) return qInfo("[Reviews] Got old groupingTs! Reload not needed.");
    qInfo("[Reviews] Got new groupingTs! Reload initialized.");
    Reviews& list = Get();
    list.m_Groups.reset();
    if (list.IsShown()) {
        list.Load();
    } else if (ReviewGroupDetails::Get().IsShown()) {
        ReloadUnderDetails();
    } else {
        qInfo() << kReloadProcessed;
    }
}

void Reviews::ReloadUnderDetails() {
    if (Get().m_Groups) return;
    Get().Load();
    InfiniteLoading::Show();
    PopupSwitch::StaticClose("ReviewsLanguagePopup");

    // The spinner has to go even when the load fails, or the scene has gone.
    const auto loaded = [] {
        InfiniteLoading::Hide();
        if (!instance) return;
        const QString name = ReviewGroupDetails::Get().GroupName();
        const ReviewsGroup* group = Get().m_Groups ? Get().m_Groups->find(name) : nullptr;
        group ? ReviewGroupDetails::Setup(name, *group) : ReviewGroupDetails::BackButtonStatic();
        qInfo() << kReloadProcessed;
    };
    Utils::DelayedTask([] { return !instance || !instance->loading(); }, {InfiniteLoading::instance, loaded});
}
