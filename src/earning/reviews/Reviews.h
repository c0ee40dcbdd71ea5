#pragma once

#include "earning/reviews/ReviewsGroupTile.h"
#include "platform/backend/DatabaseEvent.h"
#include "platform/runtime/ListModel.h"

/// The review center's first page: the games and apps reviewed in the user's country, the most active first.
/// What it and the reviews read stays cached until the server groups anew.
class Reviews : public Component, public Singleton<Reviews> {
    VIEW_MODEL
    LIST(ComponentList<ReviewsGroupTile>, tiles, m_ScrollViewContent)
    PROPERTY(bool, loading, m_Loader)
    PROPERTY(bool, noGroups, m_NoGroupsText)
    PROPERTY(bool, searchShown, m_Search)
    PROPERTY(QString, searchInput, m_SearchInput)
    PROPERTY(bool, noResults, m_SearchNoResults)
    PROPERTY(QString, noResultsText, m_SearchNoResultsText)

public:
    static constexpr int kCacheAge = 2'147'483'647;
    static QString CacheSalt();

    /// After the language has changed.
    static void Refresh();
    /// For the group's page: if the list has been dropped, it loads under the spinner, and that page is set up again.
    static void ReloadUnderDetails();

    Q_INVOKABLE void OnSearchInputValueChanged(const QString& newValue);
    Q_INVOKABLE void ClearSearchInput();

protected:
    void OnShow() override;

private:
    void Load();
    void QueryGroups(int stamp);
    void ShowGroups(bool success, const json::value& groups);
    int CountShownTiles();
    static void HandleGroupingTsChange(const DatabaseEvent& event);

    std::optional<OrderedMap<ReviewsGroup>> m_Groups;
    std::optional<bool> m_SearchActive;
    /// Counts the loads, so that only the latest is answered.
    int m_LastLoad = 0;
};
