#pragma once

#include "server/fulfilment/Fulfilment.h"
#include "server/http/Message.h"

namespace server {

/// Delivers prizes in the sandbox's own Steam and Roblox, and makes up gift-card codes.
class SandboxFulfilment : public Fulfilment {
public:
    explicit SandboxFulfilment(const OutsideCall& call) : m_Call(call) {}

    QString SendTradeOffer(const TradeOrder& order) override;
    QString IssueGiftcard(const GiftcardOrder& order) override;
    GamepassSearch FindGamepass(const GamepassQuery& query) override;
    void BuyGamepass(const GamepassOrder& order) override;

private:
    /// Runs `deliver` unless this order has been delivered, and answers its receipt.
    QString DeliverOnce(const std::function<QString(Transaction&)>& deliver);
    void WaitWhileStalled();

    const OutsideCall& m_Call;
};

/// `{refuseWith?, stall?}`: from now on every order is refused with that tag, or is delivered but not answered.
/// `{}` ends both.
Response SetFulfilmentMood(Backend& backend, const Request& request);

}  // namespace server
