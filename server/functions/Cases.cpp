/*
 * Opens cases and lets the user multiply what the last opening gave. An opening looks the case up
 * in the config, takes coins or a confirmed ad view, draws and books a reward, and then writes the
 * count and, for a reward that can be multiplied, an offer into the user's record. Multiplying
 * takes that offer out again, spends another ad view and books only what the multiplier adds. The
 * daily limit and the pause between openings for an ad both rest on the `openingStats` that an
 * opening leaves behind.
 */
#include "server/functions/Cases.h"

#include "core/records/CaseRules.h"
#include "server/Backend.h"
#include "server/base/Days.h"
#include "server/functions/AdViews.h"
#include "server/functions/CaseRewards.h"
#include "server/functions/Raffles.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// How long an ad network may take to confirm a view that the user has just finished.
constexpr auto kConfirmationWait = 5s;
constexpr auto kMultiplyOfferLifetime = 24h;

using MultiplyOffer = UserNode::Data::MultiplyOffer;

/// Where the offer was kept before it moved into the user's record, which an opening changes anyway. One left there
/// was made by an earlier server, only for a reward that can be multiplied, and lasts a day from that opening, until
/// the store prunes it. It is the last opening's while the record holds no offer and names its reward as the last: an
/// opening since puts the offer of such a reward in the record, and taking that offer removes this one.
Path EarlierOfferOf(const Call& call) {
    return Path("Private/MultiplyOffers") / call.caller.uid;
}

// Zero for a user without openings, which puts the end of an earlier offer at 86400, long past.
int LastOpeningTime(const UserNode::Data& user) {
    int last = 0;
    for (const auto& stat : user.openingStats) last = std::max(last, stat.timestamp);
    return last;
}

// Removes the offer from both places before judging it, so that it cannot be taken twice. One in
// the user's record decides alone: if it has expired, the earlier place is not considered.
std::optional<MultiplyOffer> TakeOffer(Call& call) {
    const auto earlier = call.tx.Find<MultiplyOffer>(EarlierOfferOf(call));
    if (earlier) call.tx.Remove(EarlierOfferOf(call));
    if (auto offer = std::exchange(call.User().multiplyOffer, std::nullopt)) {
        return offer->expiresAt > call.tx.Now() ? offer : std::nullopt;
    }
    if (!earlier) return std::nullopt;
    const UserNode::Data& user = call.User();
    // The end is reckoned from the last opening, as 24 hours are 86400 seconds: after an opening
    // at 1000000 the offer holds until 1086399 and is refused from 1086400 on.
    const int expiresAt = LastOpeningTime(user) + int(std::chrono::seconds(kMultiplyOfferLifetime).count());
    const bool isTheLast = BookedReward{earlier->reward.type, earlier->reward.amount}.Text() == user.lastCaseReward;
    return isTheLast && expiresAt > call.tx.Now() ? earlier : std::nullopt;
}

/// The entry of that case in one of the content's lists.
template <class T>
std::optional<T> FindCase(const json::object& config, std::string_view list, const QString& caseID) {
    const json::value* entries = config.if_contains(list);
    if (!entries) return std::nullopt;
    // Remote config may hold a list as text.
    const std::optional<json::value> parsed = entries->is_string() ? ParseJson(entries->get_string()) : std::nullopt;
    // This points into `parsed` or into the config itself, so `parsed` must live until the search
    // is over.
    const json::array* cases = parsed ? parsed->if_array() : entries->if_array();
    if (!cases) return std::nullopt;
    const auto found = std::ranges::find_if(*cases, [&](const json::value& entry) {
        return entry.is_object() && Field<QString>(entry.get_object(), "caseID") == caseID;
    });
    return found == cases->end() ? std::nullopt : TryFromJson<T>(*found);
}

// The case must be in both lists: "Cases" gives its price, limit and rewards, "CasesV2" tells when
// it is active. A negative price is refused here, before it can reach the debit.
CaseLogic OpenableCase(const Call& call, const QString& caseID) {
    const auto logic = FindCase<CaseLogic>(call.Config(), "Cases", caseID);
    const auto visuals = FindCase<CaseVisuals>(call.backend.content.Of(call.edition).remoteConfig, "CasesV2", caseID);
    if (!logic || !visuals || logic->price < 0 || !IsCaseActiveAt(*visuals, call.tx.Now())) RefuseCase();
    return *logic;
}

// A view that is not there yet may still be on its way, so a miss goes to the wait and not
// straight to a refusal.
void SpendView(const Call& call, const QString& placement) {
    if (!SpendAdView(call.tx, call.caller.uid, placement)) WaitOrRefuse(kConfirmationWait, "NO_AD_REWARD_MESSAGE");
}

void Charge(const Call& call, const CaseLogic& logic, bool forRewarded) {
    if (!forRewarded) return call.Debit(logic.price);
    // Only a negative rest means that the pause is over; a rest of 0 still refuses. The view is
    // spent after these checks.
    if (!logic.dailyForRewarded || RewardedPauseLeft(call.User(), logic, call.tx.Now()) >= 0) {
        Refuse("CASE_OPENING_FOR_REWARDED_NOT_AVAILABLE");
    }
    SpendView(call, "CaseForRewarded");
}

void CountOpening(UserNode::Data& user, const QString& caseID, bool forRewarded, int now) {
    auto stat = std::ranges::find(user.openingStats, caseID, &UserNode::Data::OpeningStat::caseID);
    // The insertion may invalidate the old iterator, so the one that it returns is used from here
    // on.
    if (stat == user.openingStats.end()) stat = user.openingStats.insert(stat, {.caseID = caseID});
    // Counted before the timestamp moves to now, or an earlier day's amount would pass for
    // today's. Three openings yesterday make this one 1, three today make it 4.
    stat->amount = OpeningsToday(user, caseID, now) + 1;
    stat->timestamp = now;
    // An opening for coins leaves the pause of the last one for an ad as it was.
    if (!forRewarded) return;
    stat->rewardedOpened = true;
    stat->rewardedTimestamp = now;
}

}  // namespace

json::object OpenCase(Call& call) {
    const CaseLogic logic = OpenableCase(call, call.args.Text("caseID"));
    const bool forRewarded = call.args.Get<bool>("forRewarded");
    // The count does not yet include this opening: with a limit of 3, counts 0 to 2 pass and a
    // fourth opening is refused.
    if (OpeningsToday(call.User(), logic.caseID, call.tx.Now()) >= logic.dailyLimit) Refuse("OPENING_DAILY_LIMIT");
    Charge(call, logic, forRewarded);
    CheckRewards(call, logic.items);

    const size_t index = DrawReward(logic.items, call.tx.Random());
    const Reward& reward = logic.items[index];
    json::object answer = GiveReward(call, reward);
    answer["rewardIndex"] = index;

    CountOpening(call.User(), logic.caseID, forRewarded, call.tx.Now());
    call.User().lastCaseReward = BookedReward{reward.type, reward.amount}.Text();
    // Cleared first, so that an offer from the opening before cannot outlive a reward that has
    // none.
    call.User().multiplyOffer.reset();
    if (CanBeMultiplied(reward)) {
        const int expiresAt = call.tx.Now() + int(std::chrono::seconds(kMultiplyOfferLifetime).count());
        call.User().multiplyOffer =
            MultiplyOffer{reward, Field<QString>(answer, "raffleID"), call.edition == AppVariant::Roblox, expiresAt};
    }
    return answer;
}

json::object MultiplyReward(Call& call) {
    const std::optional<MultiplyOffer> offer = TakeOffer(call);
    // An offer can be taken only on the side it was made on, Roblox or not.
    if (!offer || offer->robux != (call.edition == AppVariant::Roblox)) Refuse("OPTION_NOT_AVAILABLE");
    SpendView(call, "CaseRewardMultiply");

    const Reward& reward = offer->reward;
    const float multiplier = kCaseMultipliers[call.tx.Random().Below(std::size(kCaseMultipliers))];
    const int total = MultipliedAmount(reward.amount, multiplier);
    if (IsRaffleReward(reward.type)) {
        RequireRunningRaffle(call.tx, call.edition, offer->raffleID);
        // The opening has already given the plain amount, so only the difference is booked: 10
        // tickets that come to 25 add 15.
        GiveRaffleTickets(call.tx, call.edition, offer->raffleID, call.caller.uid, total - reward.amount);
    } else {
        call.Credit(total - reward.amount);
    }
    // The record keeps the multiplied total, while the answer carries the plain amount beside the
    // multiplier.
    call.User().lastCaseReward = BookedReward{reward.type, total}.Text();
    return JsonObject(
        {{"rewardMultiplier", multiplier}, {"lastCaseReward", BookedReward{reward.type, reward.amount}.Text()}});
}

int OpeningLimitsEnd(const Call& call, const OpeningStat& stat) {
    const int dayEnd = EndOfDay(stat.timestamp);
    const auto logic = FindCase<CaseLogic>(call.Config(), "Cases", stat.caseID);
    if (!stat.rewardedOpened || !logic) return dayEnd;
    // The later of the two ends, summed in 64 bits and capped at INT_MAX so that a long interval
    // cannot overflow. With a day's end of 86400 and an ad opening at 80000, an interval of 10000
    // gives 90000, and one of 3000 gives 86400.
    return int(std::clamp<qint64>(qint64(stat.rewardedTimestamp) + logic->rewardedInterval, dayEnd, INT_MAX));
}

void JoinOpenings(UserNode::Data& user, const std::vector<OpeningStat>& openings, int now) {
    for (const OpeningStat& kept : openings) {
        auto own = std::ranges::find(user.openingStats, kept.caseID, &OpeningStat::caseID);
        if (own == user.openingStats.end()) {
            user.openingStats.push_back(kept);
            continue;
        }
        const int keptToday = DayOf(kept.timestamp) == DayOf(now) ? kept.amount : 0;
        // The larger count and not the sum: 2 and 3 openings today join to 3. It has to come
        // before the timestamp changes, since today's count depends on it.
        own->amount = std::max(OpeningsToday(user, kept.caseID, now), keptToday);
        own->timestamp = std::max(own->timestamp, kept.timestamp);
        own->rewardedOpened = own->rewardedOpened || kept.rewardedOpened;
        own->rewardedTimestamp = std::max(own->rewardedTimestamp, kept.rewardedTimestamp);
    }
}

}  // namespace server
