/*
 * Takes signed reports from outside services and runs each sender's handler at most once per
 * remembered id. ReceivePostback and DeliverPostback both end in Receive, which checks the
 * signature, then submits one transaction that stores the receipt and calls the handler. SenderKey
 * gives the one form of a name used for lookup, secrets and receipts.
 */
#include "server/postbacks/Postback.h"

#include <future>

#include "server/Backend.h"
#include "server/Routes.h"

namespace server {
namespace {

const Sender& FindSender(const QString& name) {
    const std::string key = SenderKey(name);
    for (const Sender& sender : AllSenders()) {
        if (SenderKey(sender.name) == key) return sender;
    }
    throw NotFound("There is no such sender");
}

void Receive(Backend& backend, const Sender& sender, std::string_view text, std::string_view signature,
             const Respond& respond) {
    if (!SameSecret(signature, PostbackSignature(backend.settings.secrets, sender.name, text))) {
        throw Forbidden("X-Signature is not the HMAC-SHA256 of the body");
    }
    Arguments body = Arguments::Parse(text);
    // The hash turns whatever characters the id holds into a single path segment.
    const Path receipt = Path("System/Postbacks") / SenderKey(sender.name) / Sha256Hex(body.Text("id").toStdString());
    const json::value* uid = body.Values().if_contains("uid");
    const std::string key = uid && uid->is_string() ? std::string(uid->get_string()) : std::string();

    backend.committer.Submit(
        [&backend, &sender, receipt, body = std::move(body)](Transaction& tx) {
            // A repeat succeeds without doing anything, so the sender gets a 200 and can stop
            // sending. The receipt shares the handler's transaction: if the handler throws, the id
            // is free for another try.
            if (tx.Exists(receipt)) return;
            tx.Set(receipt, tx.Now(), sender.memory);
            Postback postback{backend, tx, sender.name, body};
            sender.receive(postback);
        },
        [respond](std::exception_ptr error) { respond(error ? ErrorResponse(error) : JsonResponse(json::object())); },
        key);
}

}  // namespace

std::string SenderKey(const QString& name) {
    // A provider with two names is one sender, or else its report would be paid under each.
    static const std::map<std::string, std::string> aliases = {{"playtime", "adjoe"}, {"adtogame", "desktop"}};
    // "Adtogame" becomes "desktop", so its receipts lie under that key, and its own secret must be
    // listed under it too.
    const std::string key = name.toLower().remove(' ').remove('-').toStdString();
    return aliases.contains(key) ? aliases.at(key) : key;
}

std::string PostbackSignature(const Secrets& secrets, const QString& sender, std::string_view body) {
    const auto own = secrets.postbackBySender.find(SenderKey(sender));
    return HmacSha256Hex(own == secrets.postbackBySender.end() ? secrets.postback : own->second, body);
}

void ReceivePostback(Backend& backend, const Request& request, const Respond& respond) {
    Receive(backend, FindSender(ToQString(request.captures[0])), request.body, request.Header("X-Signature"), respond);
}

Response DeliverPostback(Backend& backend, const QString& senderName, const json::object& body) {
    const Sender& sender = FindSender(senderName);
    const std::string text = JsonText(body);
    // A promise cannot be copied, but a callback that holds a shared pointer to it can. If Receive
    // throws, as for a malformed body, the exception reaches the caller before the wait begins.
    const auto answer = std::make_shared<std::promise<Response>>();
    Receive(backend, sender, text, PostbackSignature(backend.settings.secrets, sender.name, text),
            [answer](Response response) { answer->set_value(std::move(response)); });
    return answer->get_future().get();
}

}  // namespace server
