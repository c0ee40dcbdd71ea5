/*
 * Turns the ad network's confirmations into coins or into views that can be spent later. A view of
 * the paid placement is credited at once, within caps counted per user. Any other is stored for an
 * hour, until SpendAdView removes it for a caller that grants the reward. The paid counters can
 * also be read and joined to another account's, so that the caps outlast a removal.
 */
#include "server/functions/AdViews.h"

#include "core/records/AdCaps.h"
#include "server/Backend.h"
#include "server/base/Days.h"

namespace server {
namespace {

constexpr auto kPaidPlacement = "ExtraCoins";
constexpr std::chrono::seconds kViewLifetime = std::chrono::hours(1);

struct AdView {
    QString placement;
    int time = 0;
};
BOOST_DESCRIBE_STRUCT(AdView, (), (placement, time))

Path ViewsOf(const QString& uid) {
    return Path("Private/AdViews") / uid;
}
Path PaidViewsOf(const QString& uid) {
    return Path("Private/PaidAdViews") / uid;
}

/// A view beyond the caps pays nothing. The amount and the caps are those of the edition in whose app the network
/// showed the ad, never of the one in the user's profile, which the user writes.
void PayForView(Postback& postback, const QString& uid) {
    Transaction& tx = postback.tx;
    // An unknown package throws here, before anything is counted or credited.
    const EditionContent& content = postback.backend.content.Of(EditionOfPackage(postback.body.Text("packageId")));
    const auto caps = Field<OrderedMap<RewardedAdConfig>>(content.remoteConfig, "RewardedAdConfigs");

    const Path counters = PaidViewsOf(uid);
    const RewardedAdInfo watched = tx.Find<RewardedAdInfo>(counters).value_or(RewardedAdInfo());
    // A capped view ends without an error and leaves the counters as they were.
    if (IsAdCapped(caps.value(kPaidPlacement), watched, tx.Now())) return;
    // Each paid view renews the day's lifetime, so the counters last at least until the UTC day of
    // the latest one ends.
    tx.Set(counters, CountAd(watched, tx.Now()), std::chrono::days(1));
    // Without the key a view pays 1 coin; a negative amount, such as -5, pays 0.
    tx.Credit(uid, std::max(Field(content.serverConfig, "CoinsForRewarded", 1), 0), "rewardedVideo");
}

}  // namespace

void ConfirmAdView(Postback& postback) {
    Transaction& tx = postback.tx;
    const QString uid = postback.body.Text("uid");
    const QString placement = postback.body.Text("placement");
    if (!tx.HasUser(uid)) throw NotFound("There is no such user");
    if (placement == kPaidPlacement) return PayForView(postback, uid);
    tx.Set(ViewsOf(uid) / tx.NewId(), AdView{placement, tx.Now()}, kViewLifetime);
}

bool SpendAdView(Transaction& tx, const QString& uid, const QString& placement) {
    for (const auto& [id, view] : tx.Children<AdView>(ViewsOf(uid))) {
        // A view 3599 seconds old still counts, one of 3600 does not.
        if (view.placement != placement || tx.Now() - view.time >= kViewLifetime.count()) continue;
        tx.Remove(ViewsOf(uid) / id);
        return true;
    }
    return false;
}

std::optional<RewardedAdInfo> PaidViewsToday(Transaction& tx, const QString& uid) {
    const auto views = tx.Find<RewardedAdInfo>(PaidViewsOf(uid));
    // The calendar day decides, not 24 hours: a view at 23:59 UTC is left out at 00:01.
    return views && DayOf(views->watchTs) == DayOf(tx.Now()) ? views : std::nullopt;
}

void JoinPaidViews(Transaction& tx, const QString& uid, const RewardedAdInfo& views) {
    // Both sets are rolled to the same moment before they are compared. The larger then counts,
    // not the sum: 2 and 5 views in the hour give 5.
    const RewardedAdInfo kept = RollAdCounters(views, tx.Now());
    RewardedAdInfo own = RollAdCounters(tx.Find<RewardedAdInfo>(PaidViewsOf(uid)).value_or(RewardedAdInfo()), tx.Now());
    own.minuteWatched = std::max(own.minuteWatched, kept.minuteWatched);
    own.hourWatched = std::max(own.hourWatched, kept.hourWatched);
    own.dayWatched = std::max(own.dayWatched, kept.dayWatched);
    // Stamped with the present, the joined counters pass for today's in PaidViewsToday, even if
    // the user had none before.
    own.watchTs = tx.Now();
    tx.Set(PaidViewsOf(uid), own, std::chrono::days(1));
}

}  // namespace server
