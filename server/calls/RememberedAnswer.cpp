/*
 * Recognises a repeated call by two digests: one of the key, which finds the record, and one of
 * the function and its arguments, which shows that the call is the same. A record with an empty
 * answer marks a call that is still under way; storing the final text under the same key completes
 * it.
 */
#include "server/calls/RememberedAnswer.h"

#include "server/base/Crypto.h"

namespace server {
namespace {

constexpr std::chrono::hours kRememberedFor(48);

/// The same arguments in another order are the same arguments.
json::value WithSortedKeys(json::value value) {
    if (json::array* array = value.if_array()) {
        // Entries of an array keep their places, since their order carries meaning; only objects
        // inside them are sorted.
        for (json::value& entry : *array) entry = WithSortedKeys(std::move(entry));
    } else if (json::object* object = value.if_object()) {
        // Both `{"b":1,"a":2}` and `{"a":2,"b":1}` come out as `{"a":2,"b":1}`, and so get the
        // same fingerprint.
        std::map<std::string, json::value> sorted;
        for (auto& entry : *object) sorted.emplace(entry.key(), WithSortedKeys(std::move(entry.value())));
        *object = json::object(sorted.begin(), sorted.end());
    }
    return value;
}

}  // namespace

RememberedAnswer::RememberedAnswer(const QString& key, const QString& function, const Arguments& args) {
    if (key.isEmpty()) return;
    m_KeyDigest = Sha256Hex(key.toStdString());
    m_Fingerprint = Sha256Hex(function.toStdString() + JsonText(WithSortedKeys(args.Values())));
}

std::optional<RememberedCall> RememberedAnswer::Find(Transaction& tx, const QString& uid) const {
    // Without a key there is nothing to look up, and the call runs as a new one.
    if (m_KeyDigest.empty()) return std::nullopt;
    auto entry = tx.FindAnswer(uid, m_KeyDigest);
    if (entry && entry->fingerprint != m_Fingerprint) throw Conflict("This Idempotency-Key was used for another call");
    return entry;
}

// Without a lifetime: it must last for as long as the reservation does.
void RememberedAnswer::StorePending(Transaction& tx, const QString& uid) const {
    if (!m_KeyDigest.empty()) tx.RememberAnswer(uid, m_KeyDigest, {m_Fingerprint, {}}, std::nullopt);
}

void RememberedAnswer::Store(Transaction& tx, const QString& uid, const std::string& answer) const {
    if (!m_KeyDigest.empty()) tx.RememberAnswer(uid, m_KeyDigest, {m_Fingerprint, answer}, kRememberedFor);
}

}  // namespace server
