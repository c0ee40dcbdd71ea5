/*
 * Stores trade offers and moves each from "open" to one final state, while profiles are computed
 * from the account number. MakeSandboxOffer creates an offer and may replace an earlier one;
 * AnswerTradeOffer records the user's choice and then reports the stored state by a postback.
 */
#include "server/sandbox/SandboxSteam.h"

#include <array>

#include "server/Backend.h"
#include "server/postbacks/Postback.h"
#include "server/sandbox/StaticFiles.h"

namespace server {
namespace {

const Path kOffers = "Private/SandboxOffers";

struct Offer {
    QString uid;
    QString payoutId;
    QString itemName;
    QString state = "open";  // then "accepted", "declined" or "replaced"
};
BOOST_DESCRIBE_STRUCT(Offer, (), (uid, payoutId, itemName, state))

Offer GetOffer(TreeReader& tree, const std::string& id) {
    const auto offer = tree.Find<Offer>(kOffers / id);
    if (!offer) throw NotFound("There is no such offer");
    return *offer;
}

Response Describe(const Offer& offer) {
    return JsonResponse(JsonObject({{"itemName", offer.itemName}, {"state", offer.state}}));
}

}  // namespace

QString MakeSandboxOffer(Transaction& tx, const TradeOrder& order) {
    if (!order.earlierOfferId.isEmpty()) {
        const Path earlier = kOffers / order.earlierOfferId / "state";
        // An accepted offer has already handed over its item, so no second one is made. A declined
        // offer passes both checks and keeps its state.
        if (tx.Get(earlier) == "accepted") Refuse("ITEM_UNAVAILABLE");
        // Once replaced, the earlier offer can no longer be accepted, because AnswerTradeOffer
        // changes open offers only.
        if (tx.Get(earlier) == "open") tx.Set(earlier, QString("replaced"));
    }
    const QString id = tx.Random().Code(12, "123456789");
    tx.Set(kOffers / id, Offer{order.uid, order.payoutId, order.itemName});
    return id;
}

Response GetSteamProfile(Backend&, const Request& request) {
    constexpr std::array kNicks{"NightOwl", "PixelFox", "IronBadger", "FrostByte", "LuckyShot", "QuietStorm"};
    bool isNumber = false;
    const qulonglong account = ToQString(request.Parameter("steamID")).toULongLong(&isNumber);
    if (!isNumber || account == 0) throw NotFound("There is no such profile");
    // The same account keeps its nick: account 8 leaves 2 when divided by the six nicks, which
    // picks "IronBadger".
    return JsonResponse(json::object{{"nick", kNicks[account % kNicks.size()]}, {"avatar", SandboxAvatarUrl(account)}});
}

Response ShowTradeOffer(Backend& backend, const Request&) {
    // The page is the same for every offer, so the captures are made up here to name the file, and
    // the id in the address is not looked at.
    return ServeStaticFile(backend, {.captures = {"steam", "offer.html"}});
}

Response GetTradeOffer(Backend& backend, const Request& request) {
    return Describe(backend.Read([&](TreeReader& tree) { return GetOffer(tree, request.captures[0]); }));
}

Response AnswerTradeOffer(Backend& backend, const Request& request) {
    const std::string& id = request.captures[0];
    const bool accepted = request.Json().Get<bool>("accepted");
    // The first answer stands. The offer is read again after the write, so declining an accepted
    // offer still gives "accepted".
    const Offer offer = backend.Write([&](Transaction& tx) {
        if (GetOffer(tx, id).state == "open")
            tx.Set(kOffers / id / "state", QString(accepted ? "accepted" : "declined"));
        return GetOffer(tx, id);
    });
    // Sent after the write and on every call, also when the state did not change, so repeating the
    // request repeats a postback that failed. It carries the stored state and not the requested
    // one; a replaced offer is told as not accepted.
    const Response told = DeliverPostback(backend, "trades",
                                          JsonObject({{"id", id},
                                                      {"uid", offer.uid},
                                                      {"payoutId", offer.payoutId},
                                                      {"offerId", id},
                                                      {"accepted", offer.state == "accepted"}}));
    return told.status == 200 ? Describe(offer) : told;
}

}  // namespace server
