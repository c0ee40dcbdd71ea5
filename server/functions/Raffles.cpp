/*
 * Sells and gives raffle tickets, and keeps each raffle's public preview in step with its latest
 * participant. The preview holds a count, a name and a picture, while a private node holds the uid
 * behind them. GiveRaffleTickets writes both, and ForgetLatestParticipant uses the uid to tell
 * whether the face on show belongs to the user who is leaving.
 */
#include "server/functions/Raffles.h"

#include "server/functions/PayoutsFeed.h"

namespace server {
namespace {

constexpr int kLongestPhotoUrl = 512;

/// Who the raffle's preview shows. Beside the raffle, which everybody reads.
Path LatestParticipantPath(AppVariant edition, const QString& raffleId) {
    return Path("Private/LatestParticipants") / EditionNode("Raffles", edition).Text() / raffleId;
}

bool IsRunning(const Raffle& raffle, int now) {
    // At `endTime` itself the raffle is over, and a winner ends it even earlier.
    return raffle.startTime <= now && now < raffle.endTime && !raffle.winner;
}

}  // namespace

json::object BuyRaffleTickets(Call& call) {
    const QString id = call.args.Text("raffle_id");
    const int amount = call.args.Get<int>("amount");
    if (amount <= 0) Refuse("NO_TICKETS_SPECIFIED");
    if (call.caller.IsGuest()) Refuse("SIGN_IN_TO_USE_THIS_FEATURE");
    if (call.edition == AppVariant::Roblox && call.tx.Profile(call.caller.uid).robloxDisplayName.isEmpty())
        Refuse("ROBLOX_FILL_NICKNAME");

    // GiveRaffleTickets does not look at the raffle's state, so this check has to come before it.
    const Raffle raffle = RequireRunningRaffle(call.tx, call.edition, id);
    if (raffle.ticketCost <= 0) Refuse("OPTION_NOT_AVAILABLE");
    // Widened before the multiplication: 100,000 tickets at 50,000 coins are 5,000,000,000, more
    // than an int holds.
    call.Debit(int64_t(amount) * raffle.ticketCost);
    GiveRaffleTickets(call.tx, call.edition, id, call.caller.uid, amount);
    return {};
}

std::optional<Raffle> FindRunningRaffle(Transaction& tx, AppVariant edition, const QString& type) {
    // This only leaves out raffles that have ended. Those that have not begun or already have a
    // winner still arrive, and IsRunning passes them over.
    const Query notOver{.orderBy = "endTime", .startAt = tx.Now()};
    for (auto [id, raffle] : tx.Children<Raffle>(EditionNode("Raffles", edition), notOver)) {
        raffle.id = id;
        if (raffle.type == type && IsRunning(raffle, tx.Now())) return raffle;
    }
    return std::nullopt;
}

Raffle RequireRunningRaffle(Transaction& tx, AppVariant edition, const QString& id) {
    const auto raffle = tx.Find<Raffle>(EditionNode("Raffles", edition) / id);
    // A raffle that has not begun is answered like an unknown one. After this line, only an end or
    // a winner can keep it from running.
    if (!raffle || tx.Now() < raffle->startTime) Refuse("OPTION_NOT_AVAILABLE");
    if (!IsRunning(*raffle, tx.Now())) Refuse("RAFFLE_FINISHED");
    return *raffle;
}

void GiveRaffleTickets(Transaction& tx, AppVariant edition, const QString& raffleId, const QString& uid, int count) {
    if (count <= 0) return;
    const Path tickets = EditionNode("RaffleTickets", edition) / raffleId / uid;
    const int held = tx.Find<int>(tickets).value_or(0);
    // Compared by subtraction, because `held + count` could itself overflow.
    if (held > INT_MAX - count) Refuse("OPTION_NOT_AVAILABLE");
    tx.Set(tickets, held + count);

    const Path preview = EditionNode("Raffles", edition) / raffleId / "previewInfo";
    // Only a first ticket adds a participant: 12 become 13 for a user who held none, and stay 12
    // for one who held 5.
    const int participants = tx.Find<int>(preview / "participants").value_or(0) + (held == 0);
    const Raffle::Winner face = PublicFaceOf(tx, uid);
    tx.Set(preview, Raffle::PreviewInfo{participants, face.name, face.photoURL});
    tx.Set(LatestParticipantPath(edition, raffleId), uid);
}

void ForgetLatestParticipant(Transaction& tx, AppVariant edition, const QString& raffleId, const QString& uid) {
    const Path latest = LatestParticipantPath(edition, raffleId);
    const auto shown = tx.Find<QString>(latest);
    // Somebody else has taken part since, so the preview no longer shows this user.
    if (shown && *shown != uid) return;
    if (shown) tx.Remove(latest);

    const Path preview = EditionNode("Raffles", edition) / raffleId / "previewInfo";
    const auto info = tx.Find<Raffle::PreviewInfo>(preview);
    if (!info || info->name.isEmpty()) return;
    if (!shown) {
        // A preview made before its participant was kept beside it: by the name and picture, as they are now.
        const Raffle::Winner face = PublicFaceOf(tx, uid);
        if (info->name != face.name || info->photoURL != face.photoURL) return;
    }
    // The participant count stays, since only the name and the picture point to the user.
    tx.Set(preview, Raffle::PreviewInfo{info->participants, AnonymousNameOf(uid), {}});
}

void ForgetRaffle(Transaction& tx, AppVariant edition, const QString& raffleId) {
    tx.Remove(LatestParticipantPath(edition, raffleId));
}

Raffle::Winner PublicFaceOf(Transaction& tx, const QString& uid) {
    const QString photo = tx.Profile(uid).photoURL;
    // A picture address that is too long or holds an '@' is left out, and the name is shown
    // without a picture.
    return {uid, PublicNameOf(tx, uid), photo.size() <= kLongestPhotoUrl && !photo.contains('@') ? photo : QString()};
}

}  // namespace server
