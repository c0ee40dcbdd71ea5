#include "earning/reviews/ReviewCommentTile.h"

#include <array>

#include "core/analytics/Analytics.h"
#include "core/backend/Functions.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "shell/overlays/InfoToast.h"

namespace {

QString DurationText(int duration) {
    static constexpr std::array kDurations{TTag::REVIEWS_DETAILS_TIME_VALUE_0, TTag::REVIEWS_DETAILS_TIME_VALUE_1,
                                           TTag::REVIEWS_DETAILS_TIME_VALUE_2, TTag::REVIEWS_DETAILS_TIME_VALUE_3,
                                           TTag::REVIEWS_DETAILS_TIME_VALUE_4, TTag::REVIEWS_DETAILS_TIME_VALUE_5,
                                           TTag::REVIEWS_DETAILS_TIME_VALUE_6};
    if (duration < 0 || duration >= int(kDurations.size())) return "-";
    return Translator::Translate(kDurations[duration]);
}

const char* VoteEvent(int sent) {
    if (sent == 0) return "reviewCenterTipVoteClear";
    return sent > 0 ? "reviewCenterTipVoteLike" : "reviewCenterTipVoteDislike";
}

}  // namespace

bool ReviewVoteLimiter::Admit() {
    const int now = Utils::GetTimestamp();
    const int elapsed = now - m_LastVoteTime;
    if (elapsed < RemoteConfig::GetLong("ReviewVoteLimiterIntervalLong", 15) &&
        m_VoteLimiterCounter > RemoteConfig::GetLong("ReviewVoteLimiterIntervalCount", 3)) {
        return false;
    }
    const bool continuesBurst = elapsed < RemoteConfig::GetLong("ReviewVoteLimiterIntervalShort", 5);
    m_VoteLimiterCounter = continuesBurst ? m_VoteLimiterCounter + 1 : 1;
    m_LastVoteTime = now;
    return true;
}

void ReviewCommentTile::Setup(const QString& id, const ReviewComment& comment) {
    m_CommentId = id;
    m_Comment = comment;
    Refresh();
}

void ReviewCommentTile::Refresh() {
    const QString age = Utils::GetReadableShortTimeSpan(qint64(Utils::GetTimestamp()) - m_Comment.ts);
    m_Flag = Translator::GetLanguageFlagSprite(m_Comment.lang);
    m_Nick = m_Comment.nick;
    m_TimeAgo = Translator::Translate(TTag::TIME_AGO, age).toUpper();
    m_Tips = m_Comment.tips;
    m_Featured = m_Comment.featured;
    m_Task = m_Comment.objective;
    m_TaskTime = DurationText(m_Comment.duration);
    m_TaskCoins = CoinsText(m_Comment.coins);
    m_DifficultyProgress.Setup(float(m_Comment.difficulty) / 10);
    Update();
}

void ReviewCommentTile::Update() {
    const UserNode::Data* data = SessionManager::GetData();
    m_MyVote = data ? data->reviewVotes.value(m_CommentId) : 0;
    m_Likes = Utils::AbbreviateLargeNumber(qint64(m_Comment.likes) + (m_MyVote == 1));
    m_Dislikes = Utils::AbbreviateLargeNumber(qint64(m_Comment.dislikes) + (m_MyVote == -1));
}

void ReviewCommentTile::ToggleDetails() {
    m_DetailsAnimator = !m_DetailsAnimator;
    if (m_DetailsAnimator) Analytics::Report("reviewCenterTipExpanded");
}

void ReviewCommentTile::Vote(int vote) {
    if (m_LikeLoader || m_DislikeLoader) return;
    if (!RunState::Of<ReviewVoteLimiter>().Admit()) return InfoToast::Inform(TTag::REQUEST_COOLDOWN);
    (vote > 0 ? m_LikeLoader : m_DislikeLoader) = true;

    const int sent = m_MyVote == vote ? 0 : vote;
    // The vote is reported even when the page has been turned meanwhile.
    const auto answered = [tile = QPointer(this), sent](Functions::Code code, const json::object&) {
        if (code == Functions::Code::SUCCESS) Analytics::Report(VoteEvent(sent));
        if (!tile) return;
        tile->m_LikeLoader = false;
        tile->m_DislikeLoader = false;
    };
    Functions::Call("voteReview", JsonObject({{"groupName", m_GroupName}, {"reviewId", m_CommentId}, {"vote", sent}}),
                    {RunState::instance, answered});
}
