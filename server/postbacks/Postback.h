#pragma once

#include <chrono>
#include <vector>

#include "server/base/Arguments.h"
#include "server/http/Message.h"
#include "server/money/Transaction.h"

namespace server {

struct Backend;
struct Secrets;

/// A report from an outside service, inside its transaction. Its signature holds, and its "id" is new.
struct Postback {
    const Backend& backend;  // for the settings and the content
    Transaction& tx;
    const QString& sender;
    const Arguments& body;
};

struct Sender {
    QString name;  // matched in lower case, without blanks and hyphens
    /// A refusal is answered with a 409, and the id stays unused.
    void (*receive)(Postback&);
    /// How long its ids are remembered; for ever when not set.
    std::optional<std::chrono::seconds> memory;
};

const std::vector<Sender>& AllSenders();

/// The form in which senders' names are compared: "ayeT-Studios" becomes "ayetstudios", and "Playtime" "adjoe".
std::string SenderKey(const QString& name);

/// What X-Signature must be: made with the sender's own secret if it has one, or else with the common one.
std::string PostbackSignature(const Secrets& secrets, const QString& sender, std::string_view body);

/// Signs `body` as the sender would and sends it down the road of every postback. It blocks; for the sandbox.
Response DeliverPostback(Backend& backend, const QString& sender, const json::object& body);

}  // namespace server
