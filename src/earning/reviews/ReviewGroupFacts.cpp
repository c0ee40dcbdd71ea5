#include "earning/reviews/ReviewGroupFacts.h"

#include "core/backend/ServerConfig.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"

void ReviewGroupFacts::ShowFacts(const QString& groupName, const ReviewsGroup& group) {
    m_GroupName = groupName;
    m_Group = group;
    m_Title = group.title;
    m_Reviews = Translator::Translate(TTag::REVIEWS_REVIEW_COUNT, group.count);
    m_Icon = group.icon;
    m_NewCount = group.newCount > 0;
    m_NewCountText = Translator::Translate(TTag::REVIEWS_NEW_COUNT, group.newCount,
                                           Utils::IsoCountryCodeToFlagEmoji(Utils::CountryCode()));
    m_DifficultyProgress.Setup(group.avgDifficulty / 10);
}
