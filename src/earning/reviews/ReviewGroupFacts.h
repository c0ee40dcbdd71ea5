#pragma once

#include "core/records/Reviews.h"
#include "earning/reviews/DifficultyProgress.h"

/// What both a group's tile and its page say about it.
class ReviewGroupFacts : public Component {
    VIEW_MODEL
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, reviews, m_Reviews)
    PROPERTY(QString, icon, m_Icon)
    PROPERTY(bool, hasNew, m_NewCount)
    PROPERTY(QString, newCountText, m_NewCountText)
    CHILD(DifficultyProgress, difficulty, m_DifficultyProgress)

public:
    const QString& GroupName() const { return m_GroupName; }
    const ReviewsGroup& GetGroup() const { return m_Group; }

protected:
    void ShowFacts(const QString& groupName, const ReviewsGroup& group);

private:
    QString m_GroupName;
    ReviewsGroup m_Group;
};
