#include "server/functions/PayoutsFeed.h"

#include "server/content/Content.h"

namespace server {
namespace {

constexpr int kLongestName = 32;

Path FeedOf(AppVariant edition) {
    return EditionNode("LatestPayouts", edition);
}

/// Only its looks: no code, owner or game pass.
Item PublicPartOf(const Item& item, const QString& id) {
    return {.name = item.name,
            .tag = item.tag,
            .spriteURL = item.spriteURL,
            .color = item.color,
            .id = id,
            .payoutType = item.payoutType,
            .rarity = item.rarity};
}

}  // namespace

QString PublicNameOf(Transaction& tx, const QString& uid) {
    const QString name = tx.Profile(uid).displayName.simplified();
    if (name.isEmpty() || name.contains('@') || name.contains('/')) return AnonymousNameOf(uid);
    return QString::fromStdU32String(name.toStdU32String().substr(0, kLongestName));
}

QString AnonymousNameOf(const QString& uid) {
    return "User_" + uid.right(3);
}

QString AddToFeed(Call& call, const Item& item) {
    const Path feed = FeedOf(call.edition);
    // How many to remove rests on every entry: of two payouts beside each other, each writes all that it found, and
    // so they clash, and one runs again and counts the other's entry.
    const auto older = call.tx.ChildTexts(feed, {});
    for (size_t i = 0; i < older.size(); ++i) {
        if (i + kFeedLength <= older.size()) {
            call.tx.Remove(feed / older[i].key);
        } else {
            call.tx.Touch(feed / older[i].key);
        }
    }

    const QString key = call.tx.NewId();
    call.tx.Set(feed / key, Payout{PublicNameOf(call.tx, call.caller.uid), PublicPartOf(item, key), call.tx.Now()});
    return key;
}

void RemoveFromFeed(Transaction& tx, const QString& key) {
    for (const AppVariant edition : kEditions) tx.Remove(FeedOf(edition) / key);
}

}  // namespace server
