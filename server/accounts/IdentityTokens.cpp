/*
 * Turns a sign-in provider's JWT into an Identity, and makes such tokens for the sandbox. The
 * constructor fills one list of issuers, from the configured file and, if enabled, with a sandbox
 * issuer for each provider. Verification picks an issuer from that list by the token's own claims,
 * and trusts those claims only once one of the issuer's keys has verified the signature. The list
 * is not changed after construction. With neither a file nor the sandbox it is empty, and every
 * token is refused.
 */
#include "server/accounts/IdentityTokens.h"

#include <algorithm>

#include "server/base/Arguments.h"
#include "server/base/Files.h"

namespace server {
namespace {

const QStringList kProviders = {"google.com", "facebook.com", "apple.com"};
const QString kSandboxAudience = "morvint";
constexpr int kSandboxTokenSeconds = 600;
// Applies to "nbf" alone; expiry gets no allowance.
constexpr int kClockSkewSeconds = 60;

// For "google.com" this gives "sandbox:google.com". Verify compares against the same text to set
// Identity::sandbox, so an issuer in the file must not use such a name.
QString SandboxIssuer(const QString& provider) {
    return "sandbox:" + provider;
}

void CheckProvider(const QString& provider) {
    if (!kProviders.contains(provider)) {
        throw BadRequest("\"provider\" must be one of " + kProviders.join(", ").toStdString());
    }
}

struct Jwt {
    json::object header;
    json::object claims;
    // The first two parts as they arrived, still encoded and with their dot. The signature covers
    // these exact characters, so writing the parsed JSON anew could break it.
    std::string signedPart;
    std::string signature;
};

// QStringList::value gives an empty text for a part that is absent, so decoding may run before the
// parts are counted. A signature that is not base64url becomes empty and is refused later, as a
// wrong signature.
Jwt ParseJwt(const QString& token) {
    const QStringList parts = token.split('.');
    const auto decode = [&](int part) { return FromBase64Url(parts.value(part).toStdString()).value_or(""); };
    auto header = TryFromJsonText<json::object>(decode(0));
    auto claims = TryFromJsonText<json::object>(decode(1));
    if (parts.size() != 3 || !header || !claims) throw Unauthenticated("The provider's token is malformed");
    return {std::move(*header), std::move(*claims), (parts[0] + '.' + parts[1]).toStdString(), decode(2)};
}

// A JWT may give "aud" as one text or as an array of them, so both forms are tried.
bool IsFor(const json::object& claims, const QString& audience) {
    return Field<QString>(claims, "aud") == audience || Field<QStringList>(claims, "aud").contains(audience);
}

/// Apple's tokens carry the digest of the nonce that the app made up; the others carry the nonce itself.
QString ExpectedNonce(const QString& provider, const QString& rawNonce) {
    // An empty nonce is left empty rather than hashed, so that Apple's tokens without a nonce are
    // compared like the others.
    return provider == "apple.com" && !rawNonce.isEmpty() ? ToQString(Sha256Hex(rawNonce.toStdString())) : rawNonce;
}

SigningKey ReadJwk(const Arguments& key) {
    // A 2048-bit modulus takes 342 base64url characters, more than Text's default limit of 256.
    const auto modulus = FromBase64Url(key.Text("n", 4096).toStdString());
    const auto exponent = FromBase64Url(key.Text("e").toStdString());
    if (!modulus || !exponent) throw std::runtime_error("\"n\" and \"e\" must be base64url");
    return SigningKey::Rsa(*modulus, *exponent);
}

}  // namespace

// The sandbox's key is derived rather than drawn, so that its tokens hold across restarts and processes.
IdentityTokens::IdentityTokens(const Settings& settings)
    : m_SandboxKey(SigningKey::Ed25519(Sha256("sandbox identity " + settings.secrets.postback))) {
    if (!settings.identityProvidersFile.empty()) ReadIssuers(settings.identityProvidersFile);
    if (!settings.sandbox) return;
    for (const QString& provider : kProviders) {
        // IssueForSandbox signs with this same key, so what it issues passes Verify only where the
        // sandbox is on.
        m_Issuers.push_back({provider, SandboxIssuer(provider), kSandboxAudience, {m_SandboxKey}});
    }
}

// Any bad entry stops the construction, so the server does not run with part of its issuers.
void IdentityTokens::ReadIssuers(const std::filesystem::path& file) {
    const auto entries = TryFromJson<std::vector<json::object>>(ReadJsonFile(file));
    try {
        // Thrown inside the try block so that this message, too, gets the file's name in front.
        if (!entries) throw std::runtime_error("must hold a JSON array");
        for (const json::object& values : *entries) {
            const Arguments entry(values);
            // The keys are left empty here and filled below. An entry with an empty array of keys
            // is accepted, but no token can pass under it.
            Issuer issuer{entry.Text("provider"), entry.Text("issuer"), entry.Text("audience")};
            CheckProvider(issuer.provider);
            for (const auto& key : entry.Get<std::vector<json::object>>("keys")) {
                issuer.keys.push_back(ReadJwk(Arguments(key)));
            }
            m_Issuers.push_back(std::move(issuer));
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

Identity IdentityTokens::Verify(const QString& provider, const QString& token, const QString& rawNonce,
                                int64_t now) const {
    CheckProvider(provider);
    const Jwt jwt = ParseJwt(token);
    const json::object& claims = jwt.claims;

    // Only the first match is used, and only its keys are tried. Keys for the same provider,
    // issuer and audience therefore belong in one entry of the file, not in two. The claims are
    // still unproven here and serve just to choose the keys.
    const auto issuer = std::ranges::find_if(m_Issuers, [&](const Issuer& each) {
        return each.provider == provider && each.name == Field<QString>(claims, "iss") && IsFor(claims, each.audience);
    });
    if (issuer == m_Issuers.end()) throw Unauthenticated("The provider's token has an unknown issuer or audience");

    // The key decides the algorithm, never the token.
    const bool genuine = std::ranges::any_of(issuer->keys, [&](const SigningKey& key) {
        // A header with "none" or "HS256" matches no key, as a key's algorithm is either "RS256"
        // or "EdDSA".
        return Field<QString>(jwt.header, "alg").toStdString() == key.Algorithm() &&
               key.Verifies(jwt.signedPart, jwt.signature);
    });
    if (!genuine) throw Unauthenticated("The provider's token has a wrong signature");
    // With now at 1000, an "exp" of 1000 has expired, while an "nbf" of 1060 is still accepted and
    // 1061 is not.
    if (Field<int64_t>(claims, "exp") <= now || Field<int64_t>(claims, "nbf") > now + kClockSkewSeconds) {
        throw Unauthenticated("The provider's token has expired or is not valid yet");
    }
    // The comparison is made even when the client sent no nonce, so a token that carries one
    // cannot be used without it.
    if (Field<QString>(claims, "nonce") != ExpectedNonce(provider, rawNonce)) {
        throw Unauthenticated("The provider's token was made for another nonce");
    }
    if (Field<QString>(claims, "sub").isEmpty()) throw Unauthenticated("The provider's token names nobody");

    return {.provider = provider,
            .subject = Field<QString>(claims, "sub"),
            .name = Field<QString>(claims, "name"),
            .email = Field<QString>(claims, "email"),
            .photoURL = Field<QString>(claims, "picture"),
            .sandbox = issuer->name == SandboxIssuer(provider)};
}

// The nonce is written unhashed. For "apple.com" the caller must pass the SHA-256 hex digest of
// the raw nonce, since Verify hashes the raw one before comparing.
std::string IdentityTokens::IssueForSandbox(const Identity& identity, const QString& nonce, int64_t now) const {
    CheckProvider(identity.provider);
    const json::object header{{"alg", m_SandboxKey.Algorithm()}, {"typ", "JWT"}};
    const json::object claims{{"iss", ToJson(SandboxIssuer(identity.provider))},
                              {"aud", ToJson(kSandboxAudience)},
                              {"sub", ToJson(identity.subject)},
                              {"exp", now + kSandboxTokenSeconds},
                              {"name", ToJson(identity.name)},
                              {"email", ToJson(identity.email)},
                              {"picture", ToJson(identity.photoURL)},
                              {"nonce", ToJson(nonce)}};
    // The text is built once and both signed and sent, so the signature matches the very bytes
    // that ParseJwt puts back together.
    const std::string signedPart = Base64Url(JsonText(header)) + '.' + Base64Url(JsonText(claims));
    return signedPart + '.' + Base64Url(m_SandboxKey.Sign(signedPart));
}

}  // namespace server
