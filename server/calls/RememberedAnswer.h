#pragma once

#include "server/base/Arguments.h"
#include "server/money/Transaction.h"

namespace server {

inline Path RememberedAnswersOf(const QString& uid) {
    return Path("System/Answers") / uid;
}

/// The first answer to a call that carried an Idempotency-Key.
class RememberedAnswer {
public:
    /// With an empty key it remembers nothing.
    RememberedAnswer(const QString& key, const QString& function, const Arguments& args);

    struct Entry {
        QString fingerprint;
        QString answer;  // JSON; empty while the call waits for an outside service
    };

    /// Throws a 409 when the key was used for another function or other arguments.
    std::optional<Entry> Find(TreeReader& tree, const QString& uid) const;
    void StorePending(Transaction& tx, const QString& uid) const;
    void Store(Transaction& tx, const QString& uid, const std::string& answer) const;

private:
    std::string m_KeyDigest;
    QString m_Fingerprint;
};
BOOST_DESCRIBE_STRUCT(RememberedAnswer::Entry, (), (fingerprint, answer))

}  // namespace server
