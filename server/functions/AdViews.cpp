#include "server/functions/AdViews.h"

namespace server {
namespace {

constexpr std::chrono::seconds kViewLifetime = std::chrono::hours(1);

struct AdView {
    QString placement;
    int time = 0;
};
BOOST_DESCRIBE_STRUCT(AdView, (), (placement, time))

Path ViewsOf(const QString& uid) {
    return Path("Private/AdViews") / uid;
}

}  // namespace

void ConfirmAdView(Postback& postback) {
    Transaction& tx = postback.tx;
    const QString uid = postback.body.Text("uid");
    const QString placement = postback.body.Text("placement");
    if (!tx.HasUser(uid)) throw NotFound("There is no such user");
    tx.Set(ViewsOf(uid) / tx.NewId(), AdView{placement, tx.Now()}, kViewLifetime);
}

bool SpendAdView(Transaction& tx, const QString& uid, const QString& placement) {
    for (const auto& [id, view] : tx.Children<AdView>(ViewsOf(uid))) {
        if (view.placement != placement || tx.Now() - view.time >= kViewLifetime.count()) continue;
        tx.Remove(ViewsOf(uid) / id);
        return true;
    }
    return false;
}

}  // namespace server
