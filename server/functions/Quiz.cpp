/*
 * Serves the encrypted quiz questions and pays the daily milestones, with coins for the early ones
 * and a draw of cards for the last. One record per user holds the day and the milestones paid on
 * it. QuizProgressToday treats a record of another day as none, which is how each day starts
 * afresh without a reset.
 */
#include "server/functions/Quiz.h"

#include "core/records/Quiz.h"
#include "server/Backend.h"
#include "server/base/Crypto.h"
#include "server/base/Days.h"
#include "server/functions/Prizes.h"

namespace server {
namespace {

constexpr int kCards = 4;
// The day inside the record decides whether it counts. The lifetime only clears old records away,
// and must outlast the UTC day on which they were written.
constexpr auto kProgressLifetime = std::chrono::days(2);

Path ProgressOf(const QString& uid) {
    return Path("Private/QuizProgress") / uid;
}

/// An entry of the rules' "QuizPrizes": an item, or else coins.
struct QuizPrize {
    int weight = 0;
    int coins = 0;
    std::optional<Item> item;

    QString Text() const { return item ? ToQString(JsonText(ToJson(*item))) : QString::number(coins); }
};
BOOST_DESCRIBE_STRUCT(QuizPrize, (), (weight, coins, item))

/// A prize comes up twice only when there are fewer than cards.
std::vector<QuizPrize> DealCards(const Call& call) {
    auto prizes = Field<std::vector<QuizPrize>>(call.Rules(), "QuizPrizes");
    // What remains can be drawn by its weight, so the loop below finds a card whenever the deck is
    // filled.
    std::erase_if(prizes, [](const QuizPrize& prize) { return prize.weight <= 0 || prize.coins < 0; });
    if (prizes.empty()) Refuse("OPTION_NOT_AVAILABLE");

    std::vector<QuizPrize> cards;
    // A drawn card leaves the deck, and an empty deck is filled again. With the prizes A, B and C,
    // the first three cards differ and the fourth repeats one of them.
    for (std::vector<QuizPrize> deck; cards.size() < kCards;) {
        if (deck.empty()) deck = prizes;
        const auto drawn = call.tx.Random().Weighted(deck, &QuizPrize::weight);
        cards.push_back(*drawn);
        deck.erase(drawn);
    }
    return cards;
}

json::object PayCardPrize(const Call& call) {
    const std::vector<QuizPrize> cards = DealCards(call);
    // The first card is the one won, because it alone is drawn from the full deck and so follows
    // the configured weights. The others are only shown.
    if (const QuizPrize& won = cards.front(); won.item) {
        GivePrize(call.tx, call.caller.uid, *won.item);
    } else {
        call.Credit(won.coins);
    }
    return JsonObject({{"acquiredReward", cards[0].Text()},
                       {"otherReward1", cards[1].Text()},
                       {"otherReward2", cards[2].Text()},
                       {"otherReward3", cards[3].Text()}});
}

}  // namespace

json::object GetQuizConfig(Call& call) {
    const std::string& questions = call.backend.content.Of(call.edition).quiz;
    if (questions.empty()) Refuse("OPTION_NOT_AVAILABLE");
    return {{"config", EncryptAes256Cbc(call.backend.settings.secrets.quizKey, questions)}};
}

json::object ReportQuiz(Call& call) {
    const int milestone = call.args.Get<int>("progress");
    const int today = DayOf(call.tx.Now());
    const int paid = QuizProgressToday(call.tx, call.caller.uid).value_or(QuizProgress()).milestones;
    // With milestone 1 paid today, only 2 is accepted: 1 again or a jump to 3 is refused.
    if (milestone != paid + 1 || milestone > kQuizMilestones) Refuse("QUIZ_WRONG_STEP_ERROR");
    call.tx.Set(ProgressOf(call.caller.uid), QuizProgress{today, milestone}, kProgressLifetime);

    if (milestone == kQuizMilestones) return PayCardPrize(call);
    // A reward missing from the config is 5 coins, and a negative one pays nothing.
    const int coins = std::max(0, Field(call.Config(), milestone == 1 ? "QuizStage1Reward" : "QuizStage2Reward", 5));
    call.Credit(coins);
    return {{"acquiredReward", coins}};
}

std::optional<QuizProgress> QuizProgressToday(Transaction& tx, const QString& uid) {
    const auto progress = tx.Find<QuizProgress>(ProgressOf(uid));
    return progress && progress->day == DayOf(tx.Now()) ? progress : std::nullopt;
}

void JoinQuizProgress(Transaction& tx, const QString& uid, const QuizProgress& progress) {
    // The write below replaces the whole record, so an older day would wipe out what was paid
    // today.
    if (progress.day != DayOf(tx.Now())) return;
    const int own = QuizProgressToday(tx, uid).value_or(QuizProgress()).milestones;
    // The larger number and not the sum: 1 and 2 give 2, which leaves milestone 3 open.
    tx.Set(ProgressOf(uid), QuizProgress{progress.day, std::max(own, progress.milestones)}, kProgressLifetime);
}

}  // namespace server
