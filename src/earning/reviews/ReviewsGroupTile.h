#pragma once

#include "earning/reviews/ReviewGroupFacts.h"

/// A group in the review center's list. Its name, which the search matches, is the group's title.
class ReviewsGroupTile : public ReviewGroupFacts {
    VIEW_MODEL

public:
    explicit ReviewsGroupTile(int index) : m_Index(index) {}

    void Setup(const QString& groupName, const ReviewsGroup& group);
    void Refresh() { ShowFacts(GroupName(), GetGroup()); }

    Q_INVOKABLE void Button() const;

private:
    int m_Index;
};
