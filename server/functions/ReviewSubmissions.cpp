#include "server/functions/ReviewSubmissions.h"

#include <QRegularExpression>

namespace server {

namespace {

/// The name of a review whose author has none, or is gone.
constexpr char kNoName[] = "Player";

/// The group of each of the user's reviews, by the review's id: all that tells whose a review is.
Path ReviewsBy(const QString& uid) {
    return Path("Private/ReviewsBy") / uid;
}

/// "Banner Keep" and "Bannerkeep!" are one game.
QString GroupName(const QString& offer) {
    static const QRegularExpression others(R"([^\p{L}\p{N}])");
    const QString name = offer.toLower().remove(others).left(40);
    if (name.isEmpty()) throw BadRequest("\"offer\" must hold a letter or a digit");
    return name;
}

QString TwoLetters(const QString& code, const std::string& field) {
    static const QRegularExpression form(R"(\A[A-Za-z]{2}\z)");
    if (!form.match(code).hasMatch()) throw BadRequest('"' + field + "\" must be two letters");
    return code.toUpper();
}

/// Every user reads a review, so it keeps no e-mail address and no link.
QString Public(QString text, int longest) {
    static const QRegularExpression addresses(R"(\S+@\S+|\S*(://|www\.|\.com/)\S*)",
                                              QRegularExpression::CaseInsensitiveOption);
    return text.left(longest).replace(addresses, QStringLiteral("…")).trimmed();
}

int InRange(const Arguments& body, const std::string& key, int highest) {
    const int value = body.Get<int>(key);
    if (value < 0 || value > highest) throw BadRequest('"' + key + "\" must be 0 to " + std::to_string(highest));
    return value;
}

}  // namespace

Path StoreReview(Transaction& tx, ReviewComment review) {
    review.lang = TwoLetters(review.lang, "lang");
    review.country = TwoLetters(review.country, "country");
    review.nick = Public(review.nick, 40);
    review.offer = Public(review.offer, 100);
    review.objective = Public(review.objective, 200);
    review.tips = Public(review.tips, 2000);
    const Path path = Path(kSubmittedReviews) / GroupName(review.offer) / tx.NewId();
    tx.Set(path, review);
    tx.Set(kSubmissionCount, tx.Find<int64_t>(kSubmissionCount).value_or(0) + 1);
    return path;
}

void SubmitReview(Postback& postback) {
    Transaction& tx = postback.tx;
    const Arguments& body = postback.body;
    const QString uid = body.Text("uid");
    if (!tx.HasUser(uid)) throw NotFound("There is no such user");
    const QString firstName = tx.Profile(uid).displayName.trimmed().section(' ', 0, 0);
    const Path stored = StoreReview(tx, {.country = body.Text("country"),
                                         .lang = body.Text("lang"),
                                         .nick = firstName.isEmpty() ? kNoName : firstName,
                                         .objective = body.Text("objective", 200),
                                         .offer = body.Text("offer"),
                                         .platform = body.Text("platform", 16).toLower(),
                                         .provider = body.Text("provider", 32),
                                         .tips = body.Text("tips", 2000),
                                         .coins = InRange(body, "coins", INT_MAX),
                                         .difficulty = InRange(body, "difficulty", 10),
                                         .duration = InRange(body, "duration", 6),
                                         .ts = tx.Now()});
    tx.Set(ReviewsBy(uid) / stored.Name(), std::string(stored.Prefix(stored.Depth() - 1).Name()));
}

json::object VoteReview(Call& call) {
    const QString id = call.args.Text("reviewId");
    const Path path = Path(kSubmittedReviews) / call.args.Text("groupName") / id;
    const int vote = call.args.Get<int>("vote");
    if (vote < -1 || vote > 1) throw BadRequest("\"vote\" must be 1, -1 or 0");
    auto review = call.tx.Find<ReviewComment>(path);
    if (!review) Refuse("OPTION_NOT_AVAILABLE");

    OrderedMap<int>& votes = call.User().reviewVotes;
    const int before = votes.value(id);
    // A count never goes below nothing, whatever an earlier server let it come to.
    review->likes = std::max(0, review->likes + (vote == 1) - (before == 1));
    review->dislikes = std::max(0, review->dislikes + (vote == -1) - (before == -1));
    call.tx.Set(path, *review);
    votes.erase(id);
    if (vote != 0) votes[id] = vote;
    return {};
}

void ForgetReviews(Transaction& tx, const QString& uid) {
    const auto reviews = tx.Children<QString>(ReviewsBy(uid));
    if (reviews.empty()) return;
    for (const auto& [id, group] : reviews) {
        // The next grouping publishes a waiting one as it is now.
        for (const char* node : {kSubmittedReviews, kPublishedReviews}) {
            const Path path = Path(node) / group / id;
            auto review = tx.Find<ReviewComment>(path);
            if (!review || review->nick == kNoName) continue;
            review->nick = kNoName;
            tx.Set(path, *review);
        }
    }
    // A new stamp has the apps read the pages again. It also stops a grouping that read the reviews before this, and
    // would publish a waiting one with the name.
    tx.Set(kGroupingStamp, std::max(tx.Now(), tx.Find<int>(kGroupingStamp).value_or(0) + 1));
}

}  // namespace server
