#pragma once

// Thin wrappers over OpenSSL. Bytes travel as std::string.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace server {

std::string Hex(std::string_view bytes);
std::string Base64Url(std::string_view bytes);
std::optional<std::string> FromBase64Url(std::string_view text);

std::string Sha256(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
std::string HmacSha256Hex(std::string_view key, std::string_view bytes);

/// The Base64 of a random vector followed by the ciphertext. The key must have 32 bytes.
std::string EncryptAes256Cbc(std::string_view key, std::string_view plain);

/// Compares in a time that tells nothing about where the two differ.
bool SameSecret(std::string_view a, std::string_view b);

void FillWithSecureRandom(std::span<unsigned char> bytes);

/// A key that signs or verifies ID tokens.
class SigningKey {
public:
    /// A public key for "RS256", from its big-endian numbers.
    static SigningKey Rsa(std::string_view modulus, std::string_view exponent);
    /// A key pair for "EdDSA", from 32 secret bytes.
    static SigningKey Ed25519(std::string_view seed);

    std::string_view Algorithm() const;
    std::string Sign(std::string_view message) const;
    bool Verifies(std::string_view message, std::string_view signature) const;

private:
    explicit SigningKey(evp_pkey_st* key);

    std::shared_ptr<evp_pkey_st> m_Key;
};

}  // namespace server
