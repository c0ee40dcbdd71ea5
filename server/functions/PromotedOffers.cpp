/*
 * Lists the promoted offers that a user can still earn from, and keeps the finished steps by which
 * that list is filtered. RecordOfferStep adds a key to the user's stored list, and
 * GetPromotedOffersList builds the same keys to tick steps and leave finished offers out.
 */
#include "server/functions/PromotedOffers.h"

#include "core/records/Offers.h"

namespace server {
namespace {

constexpr std::chrono::days kProgressLifetime(180);

/// It holds a list of the user's finished steps.
Path ProgressOf(const QString& uid) {
    return Path("Private/OfferProgress") / uid;
}

// The writer and the reader must agree on this form: step 2 of the offer "77" from "abc" is
// "abc/77/2".
QString StepKey(const QString& provider, const QString& offerId, int step) {
    return provider + '/' + offerId + '/' + QString::number(step);
}

/// Ticks the offer's finished steps, and answers whether it has nothing left to pay.
bool MarkProgress(PromotedOffer& offer, const QStringList& finished) {
    const auto isFinished = [&](int step) { return finished.contains(StepKey(offer.provider, offer.offer_id, step)); };
    // An offer without instructions is a single step 0, which is also what RecordOfferStep notes
    // when a postback names no step.
    if (offer.cpe_instructions.empty()) return isFinished(0);
    for (int step = 0; CpeInstruction & instruction : offer.cpe_instructions)
        instruction.completed = isFinished(step++);
    // The ticks are all set by now, since an offer that stays in the list carries them to the app.
    return std::ranges::all_of(offer.cpe_instructions, &CpeInstruction::completed);
}

}  // namespace

json::object GetPromotedOffersList(Call& call) {
    const bool behindVpn = call.args.Find<bool>("vpn").value_or(false) && !call.User().allowVPN;
    const bool takesSteps = call.args.Find<QString>("allow_cpe_offers") == "1";
    const QStringList linked = call.args.Find<QString>("offerIDs").value_or("").split(',');
    const QStringList finished = call.tx.Find<QStringList>(ProgressOf(call.caller.uid)).value_or(QStringList());

    std::vector<PromotedOffer> offers;
    for (PromotedOffer& offer : Field<std::vector<PromotedOffer>>(call.Rules(), "PromotedOffers")) {
        if (!behindVpn && (takesSteps || !offer.is_cpe_offer) && !MarkProgress(offer, finished))
            offers.push_back(std::move(offer));
    }
    // Stable, so that both groups keep the order of the rule.
    std::ranges::stable_partition(offers, [&](const PromotedOffer& offer) { return linked.contains(offer.offer_id); });
    return JsonObject({{"offers", offers}});
}

void RecordOfferStep(Postback& postback) {
    const Arguments& body = postback.body;
    if (!body.Find<QString>("offer_id")) return;
    const Path path = ProgressOf(body.Text("uid"));
    const QString key = StepKey(postback.sender, body.Text("offer_id"), body.Find<int>("step").value_or(0));
    QStringList finished = postback.tx.Find<QStringList>(path).value_or(QStringList());
    // Each new step renews the lifetime of the whole list, while a repeated one writes nothing.
    if (!finished.contains(key)) postback.tx.Set(path, finished << key, kProgressLifetime);
}

}  // namespace server
