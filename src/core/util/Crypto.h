#pragma once

#include <optional>

#include <QString>

namespace Utils {

// Digests of the text's UTF-8 bytes, in lower-case hexadecimal.
QString MD5(const QString& text);
QString SHA256(const QString& text);

/// AES-CBC: the Base64 of a random vector followed by the ciphertext. Nothing unless the key has 16, 24 or 32 bytes.
std::optional<QString> EncryptAES(const QString& plain, const QString& key);
/// Nothing when the text is malformed or the key is wrong.
std::optional<QString> DecryptAES(const QString& combined, const QString& key);

}  // namespace Utils
