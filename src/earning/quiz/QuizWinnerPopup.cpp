/*
 * Plays out a draw whose result is already fixed. Setup stores the won prize and three others
 * behind blank cards, ChooseReward puts the won one under whichever card was picked, and
 * RevealTheRest turns the others a second later. Closing the popup releases the milestone locks.
 */
#include "earning/quiz/QuizWinnerPopup.h"

#include "core/records/Prizes.h"
#include "core/util/Random.h"
#include "platform/device/Audio.h"
#include "shell/profile/OptionsPopup.h"
#include "shell/widgets/Coins.h"
#include "ui/HtmlColor.h"

namespace {

constexpr int kCards = 4;

// The whole text must be a number: "50" gives 50, while an item's JSON gives nothing and is
// treated as an item.
std::optional<int> AsCoins(const QString& prize) {
    bool isNumber = false;
    const int coins = prize.toInt(&isNumber);
    return isNumber ? std::optional(coins) : std::nullopt;
}

QuizCard CardOf(const QString& prize) {
    if (AsCoins(prize)) return {prize, "resources://CaseRewards/coins", "#fbbd51"};
    // Text that cannot be read as an item yields a default Item, and an unreadable colour an empty
    // tint.
    const Item item = TryFromJsonText<Item>(prize.toStdString()).value_or(Item());
    return {item.name, item.spriteURL, HtmlColor(item.color).value_or("")};
}

}  // namespace

void QuizWinnerPopup::SetMilestoneLocks(bool locked) {
    // Taken by the quiz tab and given back by either of them, so the hold is the milestone's, not an object's.
    static const char milestone = 0;
    Coins::GlobalLock.Set(&milestone, locked);
    OptionsPopup::PopupLocked.Set(&milestone, locked);
}

void QuizWinnerPopup::Setup(const QString& acquiredReward, const QString& otherReward1, const QString& otherReward2,
                            const QString& otherReward3) {
    // Without a popup there is no OnClosed to release the locks later, so they are released here.
    if (!instance) return SetMilestoneLocks(false);
    // A reveal left from an earlier prize would otherwise turn over the new blank cards.
    instance->m_Reveal.Stop();
    instance->m_AcquiredReward = acquiredReward;
    instance->m_OtherRewards = {otherReward1, otherReward2, otherReward3};
    instance->m_Cards.Set(std::vector<QuizCard>(kCards));
    instance->m_ContinueButton = false;
    instance->m_ChooseRewardInProgress = false;
    instance->m_JorloImage = false;
    instance->Open();
}

void QuizWinnerPopup::ChooseReward(int index) {
    // The index is tested first, so an invalid one does not use up the single pick. After a valid
    // pick the flag blocks further ones until the next Setup.
    if (!m_Cards.At(index) || std::exchange(m_ChooseRewardInProgress, true)) return;

    QStringList prizes = Utils::Shuffle(m_OtherRewards);
    // With the others shuffled to A, B, C and index 2 picked, the order becomes A, B, won, C.
    prizes.insert(index, m_AcquiredReward);
    std::vector<QuizCard> cards;
    for (const QString& prize : prizes) {
        cards.push_back(CardOf(prize));
        Audio::Get().Play(AsCoins(prize) ? "coins" : "win");
    }
    cards[index].picked = cards[index].revealed = true;
    m_Cards.Set(std::move(cards));
    m_ContinueButton = true;
    m_Reveal = Start(RevealTheRest());
}

// An item always counts as best. Coins do only if every other prize is coins of no greater amount:
// 50 is best against 20, 50 and 10, but not against 100 or an item.
bool QuizWinnerPopup::IsBestReward() const {
    const auto won = AsCoins(m_AcquiredReward);
    return !won || std::ranges::all_of(m_OtherRewards, [&](const QString& other) {
        const auto coins = AsCoins(other);
        return coins && *coins <= *won;
    });
}

Routine QuizWinnerPopup::RevealTheRest() {
    co_await Seconds(1);
    std::vector<QuizCard> cards = m_Cards.Rows();
    for (QuizCard& card : cards) card.revealed = true;
    m_Cards.Set(std::move(cards));
    m_JorloImage = !IsBestReward();
}
