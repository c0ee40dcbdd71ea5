/*
 * Checks the server's answer to an opening and presents the win on the result panel. CaseWin::Read
 * matches the answer against the rewards of the opened case, so that Show can count on the item or
 * raffle its reward needs. Show fills the bound properties and, for a reward that can be
 * multiplied, a strip of random bonuses. RollMultiplier later writes the real result into that
 * strip and turns the reel to it, while CoinsAddition counts the coin text up in steps.
 */
#include "store/cases/CaseResult.h"

#include <QRandomGenerator>

#include "core/records/CaseRules.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "platform/device/Audio.h"
#include "platform/runtime/Easing.h"
#include "store/EarningPort.h"
#include "store/cases/RewardFrame.h"
#include "ui/HtmlColor.h"
#include "ui/Markup.h"

namespace {

constexpr int kSuperSkinRarity = 4;
constexpr int kMultiplierCells = 24;
constexpr int kResultCell = 20;
constexpr double kReelSeconds = 2.5;
constexpr int kCountUpSteps = 8;

// A multiplier of 1.5 reads "+50%". Rounding drops the float residue, as with 1.1f, which gives
// slightly more than 10.
QString BonusText(float multiplier) {
    return QString("+%1%").arg(RoundHalfToEven((multiplier - 1) * 100));
}

QString RewardText(const CaseWin& win) {
    if (win.reward.type == "coins") return CoinsText(win.reward.amount);
    if (!win.raffle) return win.item.name;
    const Item& prize = win.raffle->item;
    return Translator::Translate(TTag::CASE_RAFFLE_REWARD, win.reward.amount,
                                 "<color=" + Literal(prize.color) + ">" + Literal(prize.name) + "</color>");
}

QString PayoutTip(const Item& item) {
    const qint64 left = qint64(item.tradeLockEnd) - Utils::GetTimestamp();
    return Translator::Translate(left <= 0 ? TTag::SKIN_PAYOUT_AVAILABLE : TTag::SKIN_PAYOUT_IN,
                                 Utils::GetReadableTimeSpan(left));
}

QString MascotFor(const Reward& reward) {
    if (IsItemReward(reward)) return reward.rarity < kSuperSkinRarity ? "mascot/cool" : "mascot/excited";
    return reward.type == "coins" ? "mascot/coins" : "mascot/tickets";
}

}  // namespace

std::optional<CaseWin> CaseWin::Read(const json::object& answer, const std::vector<Reward>& rewards) {
    const auto index = TryField<int>(answer, "rewardIndex");
    // The cast turns a negative index into a huge one, so this one comparison rejects both ends of
    // the range.
    if (!index || size_t(*index) >= rewards.size()) return std::nullopt;

    CaseWin win{.reward = rewards[*index]};
    if (IsItemReward(win.reward)) {
        win.item = Field<Item>(answer, "rewardInfo");
        if (win.item.name.isEmpty()) return std::nullopt;
    } else if (IsRaffleReward(win.reward.type)) {
        win.raffle = TryField<Raffle>(answer, "rewardInfo");
        if (!win.raffle) return std::nullopt;
        // The raffle's ID stands beside "rewardInfo" in the answer, not inside it, so it is copied
        // in separately.
        win.raffle->id = Field<QString>(answer, "raffleID");
    }
    return win;
}

void CaseResult::Show(const CaseWin& win) {
    const bool isItem = IsItemReward(win.reward);
    m_ResultSkin = isItem;
    m_ResultRewardName = RewardText(win);
    m_ResultRewardCondition = isItem ? Translator::TranslateCondition(win.item.tag) : " ";
    m_ResultPayoutTip = isItem ? PayoutTip(win.item) : QString();
    m_ResultPlaceholder = RewardPicture(win.reward);
    m_ResultImage = win.item.spriteURL;
    // A colour that cannot be parsed leaves the holder as it was, white at first.
    m_ResultHolder = ParseHtmlColor(isItem ? win.item.color : win.reward.color).value_or(*m_ResultHolder);

    m_ResultMulti = CanBeMultiplied(win.reward);
    m_Mascot = MascotFor(win.reward);
    m_MascotAlpha = m_ResultMulti ? 0 : isItem ? 0.333f : 1;
    // For other rewards this clears the raffle of an earlier win, and RewardButton then does
    // nothing.
    m_Raffle = win.raffle;
    if (m_ResultMulti) FillMultipliers();
    SetActive(true);
    Audio::Get().Play(isItem ? "jackpot" : "win");
}

void CaseResult::RewardButton() {
    if (m_Raffle) EarningPort::Get().ShowRafflePreview(*m_Raffle);
}

void CaseResult::FillMultipliers() {
    std::vector<MultiplierCell> cells(kMultiplierCells);
    for (MultiplierCell& cell : cells) {
        cell.bonus = BonusText(kCaseMultipliers[QRandomGenerator::global()->bounded(int(std::size(kCaseMultipliers)))]);
    }
    m_ResultMultiRoll.Rewind();
    m_Multipliers.Set(std::move(cells));
}

Routine CaseResult::RollMultiplier(float multiplier) {
    std::vector<MultiplierCell> cells = m_Multipliers.Rows();
    // Makes the result's index valid even if the strip was not filled before. Cell 20 of 24 leaves
    // three cells after the result.
    cells.resize(kMultiplierCells);
    cells[kResultCell] = {BonusText(multiplier), true};
    m_Multipliers.Set(std::move(cells));
    co_await m_ResultMultiRoll.TurnTo(kResultCell, kReelSeconds);
    Audio::Get().Play("correct");
    co_await Seconds(0.8);
}

Routine CaseResult::CoinsAddition(int from, int to) {
    const int total = to - from;
    // From 0 to 100 the step is 12.5 and the text changes eight times; from 0 to 5 it is 1, with
    // five changes. When `to` is not above `from`, the loop is skipped and the final pause
    // remains.
    const double step = total <= kCountUpSteps ? 1 : double(total) / kCountUpSteps;
    for (int i = 1; i <= std::min(kCountUpSteps, total); ++i) {
        m_ResultRewardName = CoinsText(RoundHalfToEven(from + step * i));
        Q_EMIT countedUp();
        Audio::Get().Play("coin");
        co_await Seconds(0.125);
    }
    co_await Seconds(0.5);
}
