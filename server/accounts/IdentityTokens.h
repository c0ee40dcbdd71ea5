#pragma once

#include <vector>

#include "core/records/Json.h"
#include "server/Settings.h"
#include "server/base/Crypto.h"

namespace server {

/// Who a sign-in provider says somebody is.
struct Identity {
    QString provider;
    QString subject;
    QString name;
    QString email;
    QString photoURL;
    bool sandbox = false;
};

/// Verifies the signed ID tokens (JWT) of the sign-in providers. The sandbox is one more issuer for each of them.
class IdentityTokens {
public:
    explicit IdentityTokens(const Settings& settings);

    /// Checks the signature, issuer, audience, expiry and nonce. Throws a 401 that says which is wrong.
    Identity Verify(const QString& provider, const QString& token, const QString& rawNonce, int64_t now) const;

    /// A token of the sandbox's issuer. It carries `nonce` as given, as a real provider's would.
    std::string IssueForSandbox(const Identity& identity, const QString& nonce, int64_t now) const;

private:
    struct Issuer {
        QString provider;
        QString name;
        QString audience;
        std::vector<SigningKey> keys;
    };

    void ReadIssuers(const std::filesystem::path& file);

    SigningKey m_SandboxKey;
    std::vector<Issuer> m_Issuers;
};

}  // namespace server
