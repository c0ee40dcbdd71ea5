#include "server/jobs/ReviewGrouping.h"

#include "server/base/Days.h"
#include "server/functions/ReviewSubmissions.h"
#include "server/jobs/JobRound.h"

namespace server {

namespace {

constexpr char kGroupedCount[] = "Private/ReviewCenter/grouped";
/// When the last grouping was, since a removal stamps the reviews anew too.
constexpr char kGroupedAt[] = "Private/ReviewCenter/groupedAt";
constexpr char kLists[] = "SurveyCenter/GroupsList";

using Reviews = OrderedMap<ReviewComment>;
/// Documents by path. Null stands for one to remove.
using Published = std::map<std::string, json::value>;

/// The app compares keys as text, and pages on by taking 1 from the last number: both numbers keep ten digits.
QString OrderKey(const QString& language, int64_t rank, int serial) {
    constexpr int64_t kLowest = 1'000'000'001;
    constexpr int64_t kHighest = 2'147'483'646;
    return language + '_' + QString::number(std::clamp(rank, kLowest, kHighest)) + '_' +
           QString::number(kLowest + serial);
}

int64_t Relevance(const ReviewComment& review) {
    return (review.featured ? 2'000'000'000 : 1'500'000'000) + int64_t(review.likes) - review.dislikes;
}

/// What is the same in every country. The operator may give a title, genre and icon in "Private/ReviewGames".
ReviewsGroup Summarise(const Reviews& reviews, const ReviewsGroup& game) {
    ReviewsGroup group{.genre = game.genre, .icon = game.icon, .title = game.title, .count = int(reviews.size())};
    if (group.title.isEmpty()) group.title = reviews.front().second.offer;
    double difficulty = 0;
    for (const auto& [id, review] : reviews) {
        difficulty += review.difficulty;
        auto& language = group.languages[review.lang];
        language = {language.count + 1, std::max(language.updateTs, review.ts)};
    }
    group.avgDifficulty = float(difficulty / group.count);
    return group;
}

/// Offers differ by country and platform, and so do the providers and the scores.
void CountInCountry(ReviewsGroup& group, const ReviewComment& review, int now) {
    const int64_t age = int64_t(now) - review.ts;
    const bool isNew = age < 7 * kDay;
    group.newCount += isNew;
    (review.platform == "ios" ? group.activityScore_iOS : group.activityScore) += isNew ? 10 : age < 30 * kDay ? 3 : 1;
    auto& provider = group.providers[review.provider];
    provider = {provider.count + 1, std::max(provider.updateTs, review.ts)};
}

Published Group(TreeReader& tree, int now) {
    Published published;
    const auto games = tree.Children<ReviewsGroup>("Private/ReviewGames");
    for (const auto& [name, reviews] : tree.Children<Reviews>(kSubmittedReviews)) {
        if (reviews.empty()) continue;
        const ReviewsGroup summary = Summarise(reviews, games.value(name));
        std::map<QString, ReviewsGroup> byCountry;
        for (int serial = 0; auto [id, review] : reviews) {
            review.relevantOrder = OrderKey(review.lang, Relevance(review), serial);
            review.newestOrder = OrderKey(review.lang, review.ts, serial++);
            published[(Path(kPublishedReviews) / name / id).Text()] = ToJson(review);
            if (review.country.isEmpty()) continue;
            CountInCountry(byCountry.try_emplace(review.country, summary).first->second, review, now);
        }
        for (const auto& [country, group] : byCountry) {
            published[(Path(kLists) / country / name).Text()] = ToJson(group);
        }
    }
    return published;
}

/// Leaves what differs from what is there.
Published Changes(TreeReader& tree, Published wanted) {
    for (const char* node : {kLists, kPublishedReviews}) {
        for (const auto& [path, text] : tree.DocumentsOf(node)) {
            if (JsonText(wanted[path]) == text) wanted.erase(path);
        }
    }
    return wanted;
}

}  // namespace

void GroupReviews(JobRound& round) {
    const int now = round.backend.Now();
    int stamp = 0;
    int64_t submitted = 0;
    // Worked out beside the writer, which then only stores the differences.
    const std::optional<Published> changes = round.Read([&](TreeReader& tree) {
        stamp = tree.Find<int>(kGroupingStamp).value_or(0);
        submitted = tree.Find<int64_t>(kSubmissionCount).value_or(0);
        const bool hasNew = submitted != tree.Find<int64_t>(kGroupedCount).value_or(0);
        const bool isStale = submitted > 0 && now - tree.Find<int>(kGroupedAt).value_or(stamp) >= kDay;
        return hasNew || isStale ? std::optional(Changes(tree, Group(tree, now))) : std::nullopt;
    });
    if (!changes) return;

    round.Write([&](Transaction& tx) {
        // Another process was quicker, or a removal has changed what was read.
        if (tx.Find<int>(kGroupingStamp).value_or(0) != stamp) return;
        for (const auto& [path, document] : *changes) tx.Set(Path::Parse(path), document);
        tx.Set(kGroupedCount, submitted);
        tx.Set(kGroupedAt, now);
        tx.Set(kGroupingStamp, std::max(now, stamp + 1));
    });
}

}  // namespace server
