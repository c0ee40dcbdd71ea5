/*
 * Plays the outside services that deliver prizes, with failures and delays on demand. Deliveries
 * go through DeliverOnce, which keeps a receipt by call id, so a repeated call gets the first
 * result instead of a second prize. The mood that SetFulfilmentMood stores makes calls refuse or
 * hang.
 */
#include "server/sandbox/SandboxFulfilment.h"

#include <thread>

#include "server/Backend.h"
#include "server/sandbox/SandboxRoblox.h"
#include "server/sandbox/SandboxSteam.h"

namespace server {
namespace {

constexpr std::chrono::milliseconds kStallPoll(20);
const Path kMood = "Private/Sandbox/fulfilment";
const Path kReceipts = "Private/SandboxReceipts";

struct Mood {
    QString refuseWith;
    bool stall = false;
};
BOOST_DESCRIBE_STRUCT(Mood, (), (refuseWith, stall))

Mood MoodOf(TreeReader& tree) {
    return FromJson<Mood>(tree.Get(kMood));
}

}  // namespace

QString SandboxFulfilment::SendTradeOffer(const TradeOrder& order) {
    return DeliverOnce([&](Transaction& tx) { return MakeSandboxOffer(tx, order); });
}

QString SandboxFulfilment::IssueGiftcard(const GiftcardOrder&) {
    return DeliverOnce([](Transaction& tx) {
        return QStringList{tx.Random().Code(4), tx.Random().Code(4), tx.Random().Code(4)}.join('-');
    });
}

GamepassSearch SandboxFulfilment::FindGamepass(const GamepassQuery& query) {
    return m_Call.backend.Read([&](TreeReader& tree) {
        // A search delivers nothing, so it needs no receipt. Whatever the mood's tag is, it
        // reports this one.
        if (!MoodOf(tree).refuseWith.isEmpty()) return GamepassSearch{.errorTag = "ROBUX_PAYOUT_ERROR_SERVER"};
        return FindSandboxGamepass(tree, query);
    });
}

void SandboxFulfilment::BuyGamepass(const GamepassOrder& order) {
    DeliverOnce([&](Transaction& tx) {
        BuySandboxGamepass(tx, order);
        // A purchase makes no text of its own, but DeliverOnce needs one to store.
        return order.assetId;
    });
}

QString SandboxFulfilment::DeliverOnce(const std::function<QString(Transaction&)>& deliver) {
    const QString receipt = m_Call.backend.Write([&](Transaction& tx) {
        // Looked up before the mood, so what was already delivered is still reported when the mood
        // has turned to refusing. A refusal stores no receipt, and the same call can succeed
        // later.
        if (const auto first = tx.Find<QString>(kReceipts / m_Call.id)) return *first;
        if (const QString tag = MoodOf(tx).refuseWith; !tag.isEmpty()) Refuse(tag.toStdString());
        const QString made = deliver(tx);
        tx.Set(kReceipts / m_Call.id, made);
        return made;
    });
    // Stalls after the commit: the delivery stands while its answer is held back, and a retry
    // finds the receipt.
    WaitWhileStalled();
    return receipt;
}

void SandboxFulfilment::WaitWhileStalled() {
    // Each poll is a read of its own, so a new mood is seen at the next one.
    while (m_Call.backend.Read(&MoodOf).stall) {
        if (m_Call.stop.stop_requested()) throw std::runtime_error("The server is stopping");
        std::this_thread::sleep_for(kStallPoll);
    }
}

Response SetFulfilmentMood(Backend& backend, const Request& request) {
    const Arguments body = request.Json();
    // Fields left out are reset, so an empty object ends both refusing and stalling.
    const Mood mood{body.Find<QString>("refuseWith").value_or(""), body.Find<bool>("stall").value_or(false)};
    backend.Write([&](Transaction& tx) { tx.Set(kMood, mood); });
    return JsonResponse(json::object{});
}

}  // namespace server
