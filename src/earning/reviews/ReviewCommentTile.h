#pragma once

#include "core/records/Reviews.h"
#include "earning/reviews/DifficultyProgress.h"
#include "platform/runtime/RunState.h"

/// Ends a long burst of votes, on whichever reviews. It lasts for the run (`RunState`).
class ReviewVoteLimiter {
public:
    /// Counts a vote, unless it is one too many.
    bool Admit();

private:
    int m_LastVoteTime = 0;
    int m_VoteLimiterCounter = 0;
};

/// One review, with its votes and its details.
class ReviewCommentTile : public Component {
    VIEW_MODEL
    PROPERTY(QString, flag, m_Flag)
    PROPERTY(QString, nick, m_Nick)
    PROPERTY(QString, timeAgo, m_TimeAgo)
    PROPERTY(QString, tips, m_Tips)
    PROPERTY(bool, featured, m_Featured)
    PROPERTY(bool, expanded, m_DetailsAnimator)
    PROPERTY(QString, task, m_Task)
    PROPERTY(QString, taskTime, m_TaskTime)
    PROPERTY(QString, taskCoins, m_TaskCoins)
    CHILD(DifficultyProgress, difficulty, m_DifficultyProgress)
    PROPERTY(int, myVote, m_MyVote)
    PROPERTY(QString, likes, m_Likes)
    PROPERTY(QString, dislikes, m_Dislikes)
    PROPERTY(bool, likeLoading, m_LikeLoader)
    PROPERTY(bool, dislikeLoading, m_DislikeLoader)

public:
    explicit ReviewCommentTile(QString groupName) : m_GroupName(std::move(groupName)) {}

    void Setup(const QString& id, const ReviewComment& comment);
    void Refresh();
    const QString& CommentId() const { return m_CommentId; }

    Q_INVOKABLE void ToggleDetails();
    /// 1 or -1. The same vote again takes it back.
    Q_INVOKABLE void Vote(int vote);

protected:
    void Update() override;

private:
    QString m_GroupName;
    QString m_CommentId;
    ReviewComment m_Comment;
};
