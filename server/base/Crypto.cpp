/*
 * Wraps OpenSSL for the server's hashing, encryption, random bytes and signing keys, and Qt for
 * hex and base64. Binary data travels as std::string, and OpenSSL objects are held by owners that
 * free them when a step throws. A failed OpenSSL step becomes a std::runtime_error, while a
 * signature that does not match is an ordinary false. Random bytes come from a pool kept for each
 * thread, so drawing them needs no lock.
 */
#include "server/base/Crypto.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <QByteArray>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>

namespace server {
namespace {

// Pairs an OpenSSL object with its own free function, which must be given at construction.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
// Copies nothing: the text must outlive the view.
QByteArray View(std::string_view text) {
    return QByteArray::fromRawData(text.data(), qsizetype(text.size()));
}

void Check(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string("OpenSSL could not ") + step);
}

/// Ed25519 hashes the message by itself.
const EVP_MD* DigestFor(const EVP_PKEY* key) {
    // OpenSSL refuses to set up Ed25519 with a digest, so null is required there. The choice must
    // agree with Algorithm(): SHA-256 is what "RS256" stands for.
    return EVP_PKEY_is_a(key, "RSA") ? EVP_sha256() : nullptr;
}

}  // namespace

std::string Hex(std::string_view bytes) {
    return View(bytes).toHex().toStdString();
}

std::string Base64Url(std::string_view bytes) {
    return View(bytes).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

// Without the abort flag Qt skips foreign characters, and many different texts would decode to the
// same bytes. Empty text decodes to an empty string, not to nothing.
std::optional<std::string> FromBase64Url(std::string_view text) {
    const QByteArray encoded = View(text);
    const auto result = QByteArray::fromBase64Encoding(
        encoded, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result) return std::nullopt;
    return result.decoded.toStdString();
}

// Gives 32 raw bytes, which is also the length that an Ed25519 seed must have. Sha256Hex gives 64
// characters.
std::string Sha256(std::string_view bytes) {
    std::string digest(32, '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), nullptr, EVP_sha256(), nullptr), "hash");
    return digest;
}

std::string Sha256Hex(std::string_view bytes) {
    return Hex(Sha256(bytes));
}

std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
    std::string mac(32, '\0');
    Check(HMAC(EVP_sha256(), key.data(), int(key.size()), Bytes(bytes), bytes.size(), Buffer(mac), nullptr), "sign");
    return Hex(mac);
}

// The result is base64 of the random vector followed by the ciphertext, so whoever decrypts takes
// the first 16 bytes as the vector. Encrypting the same text twice gives different results.
std::string EncryptAes256Cbc(std::string_view key, std::string_view plain) {
    constexpr int kBlock = 16;
    // Padding adds 1 to 16 bytes, so one spare block is enough. For 20 bytes of text, 52 are
    // reserved; the update writes 16 and the final step 16, and the string is cut to 48.
    std::string sealed(kBlock + plain.size() + kBlock, '\0');
    unsigned char* const vector = Buffer(sealed);
    FillWithSecureRandom({vector, kBlock});

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int body = 0;
    int tail = 0;
    // The key's length is checked first because OpenSSL takes only a pointer and would read 32
    // bytes whatever the string holds.
    Check(key.size() == 32 && context &&
              EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), vector) &&
              EVP_EncryptUpdate(context.get(), vector + kBlock, &body, Bytes(plain), int(plain.size())) &&
              EVP_EncryptFinal_ex(context.get(), vector + kBlock + body, &tail),
          "encrypt");
    sealed.resize(kBlock + body + tail);
    return View(sealed).toBase64().toStdString();
}

bool SameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp takes equally long wherever the first difference lies. It reads the same
    // length from both, so the sizes must be compared before it.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void FillWithSecureRandom(std::span<unsigned char> bytes) {
    // Each call to the generator costs far more than a draw's eight bytes, so small requests share a pool. Bytes
    // handed out are wiped from it.
    constexpr size_t kPool = 1024;
    // The last `left` bytes of the pool are unused. With 1000 left, a request for 16 starts at
    // offset 24 and leaves 984.
    thread_local std::array<unsigned char, kPool> pool;
    thread_local size_t left = 0;
    // Requests over 64 bytes bypass the pool.
    if (bytes.size() > kPool / 16) return Check(RAND_bytes(bytes.data(), int(bytes.size())) == 1, "make random bytes");
    if (left < bytes.size()) {
        // What remains is overwritten, not joined to the new bytes, so each request is one
        // contiguous piece.
        Check(RAND_bytes(pool.data(), int(kPool)) == 1, "make random bytes");
        left = kPool;
    }
    unsigned char* const taken = pool.data() + kPool - left;
    std::copy_n(taken, bytes.size(), bytes.data());
    OPENSSL_cleanse(taken, bytes.size());
    left -= bytes.size();
}

SigningKey::SigningKey(EVP_PKEY* key) : m_Key(key, EVP_PKEY_free) {
    // OpenSSL's makers of keys report failure as null, which becomes an exception here. m_Key owns
    // the key from this point on.
    Check(key, "make a key");
}

// Takes big-endian bytes, as a JWK holds them once decoded. Only the public half is loaded, so
// such a key can verify but not sign.
SigningKey SigningKey::Rsa(std::string_view modulus, std::string_view exponent) {
    const Owned<BIGNUM> n(BN_bin2bn(Bytes(modulus), int(modulus.size()), nullptr), BN_free);
    const Owned<BIGNUM> e(BN_bin2bn(Bytes(exponent), int(exponent.size()), nullptr), BN_free);
    const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    Check(n && e && builder && OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) &&
              OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()),
          "read an RSA key");

    const Owned<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    Check(parameters && context && EVP_PKEY_fromdata_init(context.get()) == 1 &&
              EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get()) == 1,
          "read an RSA key");
    return SigningKey(key);
}

// The seed must be 32 bytes; with another length OpenSSL returns null and the constructor throws.
// The same seed always gives the same key.
SigningKey SigningKey::Ed25519(std::string_view seed) {
    return SigningKey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(seed), seed.size()));
}

std::string_view SigningKey::Algorithm() const {
    return EVP_PKEY_is_a(m_Key.get(), "RSA") ? "RS256" : "EdDSA";
}

std::string SigningKey::Sign(std::string_view message) const {
    const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // This is the largest size a signature can have; the call below sets the real one, to which
    // the string is then cut.
    std::string signature(EVP_PKEY_get_size(m_Key.get()), '\0');
    size_t size = signature.size();
    Check(context && EVP_DigestSignInit(context.get(), nullptr, DigestFor(m_Key.get()), nullptr, m_Key.get()) == 1 &&
              EVP_DigestSign(context.get(), Buffer(signature), &size, Bytes(message), message.size()) == 1,
          "sign");
    signature.resize(size);
    return signature;
}

bool SigningKey::Verifies(std::string_view message, std::string_view signature) const {
    const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Check(context && EVP_DigestVerifyInit(context.get(), nullptr, DigestFor(m_Key.get()), nullptr, m_Key.get()) == 1,
          "verify");
    const int verdict =
        EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(message), message.size());
    // A mismatch or a malformed signature may leave entries in OpenSSL's error queue for this
    // thread, where later calls could take them for their own. Both cases answer false.
    ERR_clear_error();
    return verdict == 1;
}

}  // namespace server
