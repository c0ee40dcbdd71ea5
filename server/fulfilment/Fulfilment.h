#pragma once

#include <memory>

#include "core/records/Gamepasses.h"
#include "server/calls/Function.h"

namespace server {

struct TradeOrder {
    QString uid;
    QString payoutId;
    QString itemName;
    QString tradeURL;
    QString earlierOfferId;  // of the same skin
};
BOOST_DESCRIBE_STRUCT(TradeOrder, (), (uid, payoutId, itemName, tradeURL, earlierOfferId))

struct GiftcardOrder {
    QString payoutId;
    QString itemName;
};
BOOST_DESCRIBE_STRUCT(GiftcardOrder, (), (payoutId, itemName))

struct GamepassQuery {
    QString sellerId;
    QString sellerName;
    int price = 0;
};
BOOST_DESCRIBE_STRUCT(GamepassQuery, (), (sellerId, sellerName, price))

struct GamepassOrder {
    QString payoutId;
    QString assetId;
    QString productId;
    QString sellerId;
    int price = 0;
};
BOOST_DESCRIBE_STRUCT(GamepassOrder, (), (payoutId, assetId, productId, sellerId, price))

/// The outside services that deliver prizes, opened for one order.
///
/// Each call may block. It refuses only when nothing has been delivered; any other exception means "unknown", and the
/// order comes again. An order that was delivered before is not delivered again, and gets its first answer.
class Fulfilment {
public:
    virtual ~Fulfilment() = default;

    /// Answers the offer's id. It calls off the earlier offer, and refuses if that one has been accepted. What the user
    /// does with the offer arrives as a postback of the sender "trades".
    virtual QString SendTradeOffer(const TradeOrder& order) = 0;
    /// Answers the card's code.
    virtual QString IssueGiftcard(const GiftcardOrder& order) = 0;
    virtual GamepassSearch FindGamepass(const GamepassQuery& query) = 0;
    /// Refuses unless the pass is on sale, by that seller and at that price, at the moment of the purchase.
    virtual void BuyGamepass(const GamepassOrder& order) = 0;
};

/// Refuses on a server that has no fulfilment service.
void RequireFulfilment(const Call& call);

std::unique_ptr<Fulfilment> OpenFulfilment(const OutsideCall& call);

}  // namespace server
