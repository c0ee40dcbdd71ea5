#pragma once

#include "server/base/Arguments.h"
#include "server/money/Transaction.h"

namespace server {

/// The first answer to a call that carried an Idempotency-Key.
class RememberedAnswer {
public:
    /// With an empty key it remembers nothing.
    RememberedAnswer(const QString& key, const QString& function, const Arguments& args);

    /// Throws a 409 when the key was used for another function or other arguments.
    std::optional<RememberedCall> Find(Transaction& tx, const QString& uid) const;
    void StorePending(Transaction& tx, const QString& uid) const;
    void Store(Transaction& tx, const QString& uid, const std::string& answer) const;

private:
    std::string m_KeyDigest;
    std::string m_Fingerprint;
};

}  // namespace server
