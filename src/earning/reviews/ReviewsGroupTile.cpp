/*
 * Fills a list tile from its review group and, when pressed, reports the choice before passing
 * that same group to ReviewGroupDetails.
 */
#include "earning/reviews/ReviewsGroupTile.h"

#include "core/analytics/Analytics.h"
#include "earning/reviews/ReviewGroupDetails.h"

void ReviewsGroupTile::Setup(const QString& groupName, const ReviewsGroup& group) {
    // A group without a title goes by its group name.
    setObjectName(group.title.isEmpty() ? groupName : group.title);
    ShowFacts(groupName, group);
}

void ReviewsGroupTile::Button() const {
    Analytics::Report("reviewCenterGameSelected", {{"name", Name()}, {"index", m_Index}});
    ReviewGroupDetails::Setup(GroupName(), GetGroup());
}
