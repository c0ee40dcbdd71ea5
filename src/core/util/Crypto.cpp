/*
 * Hashes texts with Qt and encrypts them with OpenSSL. EncryptAES and DecryptAES share RunCipher,
 * which chooses the cipher by the key's length and turns a failed step into an empty result. The
 * two must agree on the layout, in which the first 16 bytes are the vector and the rest is
 * ciphertext.
 */
#include "core/util/Crypto.h"

#include <memory>

#include <QCryptographicHash>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Utils {
namespace {

constexpr int kBlockSize = 16;

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum Direction { Decrypt = 0, Encrypt = 1 };

QString Digest(const QString& text, QCryptographicHash::Algorithm algorithm) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), algorithm).toHex());
}

const uchar* Bytes(const QByteArray& array) {
    return reinterpret_cast<const uchar*>(array.constData());
}

uchar* WritableBytes(QByteArray& array) {
    return reinterpret_cast<uchar*>(array.data());
}

// The size counts the key's UTF-8 bytes, so a key with accented letters is longer than its number
// of characters.
const EVP_CIPHER* CipherFor(const QByteArray& key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<QByteArray> RunCipher(Direction direction, const QByteArray& key, const QByteArray& vector,
                                    const QByteArray& input) {
    const EVP_CIPHER* cipher = CipherFor(key);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding can add up to one whole block: 16 bytes of plain text become 32.
    QByteArray output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // Each step runs only if the one before succeeded. The final step writes behind the `body`
    // bytes already there and, when decrypting, checks the padding.
    const bool ok = cipher && context &&
                    EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(vector), direction) &&
                    EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), int(input.size())) &&
                    EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail);
    if (!ok) return std::nullopt;
    return output.left(body + tail);
}

}  // namespace

QString MD5(const QString& text) {
    return Digest(text, QCryptographicHash::Md5);
}

QString SHA256(const QString& text) {
    return Digest(text, QCryptographicHash::Sha256);
}

std::optional<QString> EncryptAES(const QString& plain, const QString& key) {
    // A new vector for each call makes equal texts encrypt differently.
    QByteArray vector(kBlockSize, '\0');
    if (RAND_bytes(WritableBytes(vector), kBlockSize) != 1) return std::nullopt;
    const auto encrypted = RunCipher(Encrypt, key.toUtf8(), vector, plain.toUtf8());
    if (!encrypted) return std::nullopt;
    return QString::fromLatin1((vector + *encrypted).toBase64());
}

std::optional<QString> DecryptAES(const QString& combined, const QString& key) {
    const auto bytes =
        QByteArray::fromBase64Encoding(combined.trimmed().toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    // There must be ciphertext after the vector. Even an empty text passes, since its padding
    // fills a block and makes 32 bytes in all.
    if (!bytes || bytes.decoded.size() <= kBlockSize) return std::nullopt;
    const auto plain = RunCipher(Decrypt, key.toUtf8(), bytes.decoded.left(kBlockSize), bytes.decoded.mid(kBlockSize));
    // One wrong key in 256 happens to leave a valid padding, but hardly ever a valid text.
    if (!plain || !plain->isValidUtf8()) return std::nullopt;
    return QString::fromUtf8(*plain);
}

}  // namespace Utils
