/*
 * Keeps the offers that a user has started with a provider, so that the app can list them. A
 * postback records a start under the user's uid, where it stays for up to 60 days or until it is
 * forgotten by provider and title.
 */
#include "server/functions/PendingOffers.h"

#include "server/base/Crypto.h"

namespace server {
namespace {

constexpr std::chrono::days kStartLifetime(60);

struct OfferStart {
    QString id;
    QString icon;
    QString title;
    QString url;
    QString provider;
    QString device;  // empty when the provider did not say
    int ts = 0;
    int coins = 0;
    int forceOnTop = 0;
};
BOOST_DESCRIBE_STRUCT(OfferStart, (), (id, icon, title, url, provider, device, ts, coins, forceOnTop))

Path StartsOf(const QString& uid) {
    return Path("Private/OfferStarts") / uid;
}

// Hashing gives a key of 64 hex digits whatever the title holds, so a slash or a great length
// cannot disturb the path. The same provider and title must be given to find a start again.
std::string OfferKey(const QString& provider, const QString& offer) {
    return Sha256Hex(SenderKey(provider) + '/' + offer.toStdString());
}

}  // namespace

void RecordOfferStart(Postback& postback) {
    const Arguments& body = postback.body;
    const QString uid = body.Text("uid");
    const QString provider = body.Text("provider");
    const QString title = body.Text("offer");
    // Refused before anything is written, so no starts gather under an unknown uid.
    if (!postback.tx.HasUser(uid)) throw NotFound("There is no such user");

    const std::string key = OfferKey(provider, title);
    // A repeated postback changes nothing: the first start keeps its time, details and lifetime.
    if (postback.tx.Exists(StartsOf(uid) / key)) return;
    // A missing text becomes empty, and a long one is cut to 2048 characters.
    const auto optionalText = [&](const char* name) { return body.Find<QString>(name).value_or("").left(2048); };
    const OfferStart start{.id = ToQString(key),
                           .icon = optionalText("icon"),
                           .title = title,
                           .url = optionalText("url"),
                           .provider = provider,
                           .device = optionalText("device"),
                           .ts = postback.tx.Now(),
                           .coins = body.Find<int>("coins").value_or(0),
                           .forceOnTop = body.Find<int>("forceOnTop").value_or(0)};
    postback.tx.Set(StartsOf(uid) / key, start, kStartLifetime);
}

void ForgetOfferStart(Transaction& tx, const QString& uid, const QString& provider, const QString& offer) {
    const Path start = StartsOf(uid) / OfferKey(provider, offer);
    if (tx.Exists(start)) tx.Remove(start);
}

json::object GetPendingOffers(Call& call) {
    const QString device = call.args.Find<QString>("device").value_or("android");
    std::vector<OfferStart> offers;
    for (const auto& [key, start] : call.tx.Children<OfferStart>(StartsOf(call.caller.uid))) {
        // A start without a device is listed for every device. One for "ios" is left out when the
        // call names none, since that counts as "android".
        if (start.device.isEmpty() || start.device == device) offers.push_back(start);
    }
    return JsonObject({{"offers", offers}});
}

}  // namespace server
