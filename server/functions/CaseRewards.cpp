#include "server/functions/CaseRewards.h"

#include "core/records/CaseRules.h"
#include "server/functions/Prizes.h"
#include "server/functions/Raffles.h"

namespace server {
namespace {

/// An item is drawn from among the oldest of its kind, which are also those that the app shows.
constexpr int kItemsInTheDraw = 24;

/// Of the items of that kind that the query picks, those that are not taken. By default, the oldest.
std::vector<Item> ItemsInStock(Transaction& tx, const Reward& reward, Query query = {.first = kItemsInTheDraw}) {
    query.orderBy = "metadata";
    query.equalTo = ToJson(ItemMetadataKey(reward));
    std::vector<Item> items;
    for (const auto& [id, item] : tx.Children<Item>("Items", query)) {
        if (IsItemAvailable(item)) items.emplace_back(item).id = id;
    }
    return items;
}

json::object GiveItem(const Call& call, const Reward& reward) {
    const std::vector<Item> stock = ItemsInStock(call.tx, reward);
    const Item& item = stock[call.tx.Random().Below(stock.size())];
    call.tx.Remove(Path("Items") / item.id);
    const QString payoutId = GivePrize(call.tx, call.caller.uid, item);
    return JsonObject({{"rewardInfo", call.User().payouts.value(payoutId)}});
}

/// The raffle that a reward such as "dayRaffle" gives tickets for.
std::optional<Raffle> RunningRaffle(const Call& call, const Reward& reward) {
    return FindRunningRaffle(call.tx, call.edition, reward.type.section("Raffle", 0, 0));
}

double Weight(const Reward& reward) {
    return std::max(0.f, reward.dropChance);
}

bool IsInStock(const Call& call, const Reward& reward) {
    // Nearly always one item will do, and reading them all would be a third of an opening's work. It is the newest:
    // the opening rests on it, so that one beside it that takes that very copy clashes with it and this one runs
    // again, and a draw takes one of the oldest, so that with more in stock than in the draw none does.
    std::vector<Item> stock = ItemsInStock(call.tx, reward, {.last = 1});
    if (stock.empty()) stock = ItemsInStock(call.tx, reward);
    if (stock.empty()) return false;
    call.tx.RestOn(Path("Items") / stock.front().id);
    return true;
}

bool CanGive(const Call& call, const Reward& reward) {
    if (IsItemReward(reward)) return IsInStock(call, reward);
    return reward.amount >= 0 &&
           (IsRaffleReward(reward.type) ? RunningRaffle(call, reward).has_value() : reward.type == "coins");
}

}  // namespace

void CheckRewards(const Call& call, const std::vector<Reward>& rewards) {
    const auto isDrawn = [](const Reward& reward) { return Weight(reward) > 0; };
    const auto isMissing = [&](const Reward& reward) { return isDrawn(reward) && !CanGive(call, reward); };
    if (std::ranges::none_of(rewards, isDrawn) || std::ranges::any_of(rewards, isMissing)) RefuseCase();
}

size_t DrawReward(const std::vector<Reward>& rewards, RandomSource& random) {
    std::vector<double> sums;
    for (const Reward& reward : rewards) sums.push_back((sums.empty() ? 0 : sums.back()) + Weight(reward));
    const double draw = std::min(random.Fraction() * sums.back(), std::nextafter(sums.back(), 0.0));
    return std::ranges::upper_bound(sums, draw) - sums.begin();
}

json::object GiveReward(const Call& call, const Reward& reward) {
    if (IsItemReward(reward)) return GiveItem(call, reward);
    if (!IsRaffleReward(reward.type)) {
        call.Credit(reward.amount);
        return {};
    }
    const Raffle raffle = RunningRaffle(call, reward).value();
    GiveRaffleTickets(call.tx, call.edition, raffle.id, call.caller.uid, reward.amount);
    return JsonObject({{"rewardInfo", raffle}, {"raffleID", raffle.id}});
}

}  // namespace server
