/*
 * Hides codes and tokens in two ways: by the key a value is stored under, and by "token=" inside
 * any text.
 */
#include "core/analytics/Masking.h"

#include <algorithm>

#include <QRegularExpression>

namespace {

constexpr auto kMask = "***";
constexpr std::string_view kSecretKeys[] = {"code",         "authCode", "token", "idToken",
                                            "refreshToken", "fcmToken", "apiKey"};

}  // namespace

QString MaskSecrets(QString text) {
    // A link that travels inside another address is percent-encoded.
    static const QRegularExpression token(R"((token(?:=|%3D))[^&#"'\s\\]+)", QRegularExpression::CaseInsensitiveOption);
    // The name is kept and only the value replaced: "?token=abc&x=1" becomes "?token=***&x=1".
    return text.replace(token, QString("\\1") + kMask);
}

json::value MaskSecrets(std::string_view key, json::value value) {
    // Null stays null, so a missing secret still shows as missing.
    if (value.is_null()) return value;
    if (std::ranges::count(kSecretKeys, key) > 0) return kMask;

    if (const json::string* text = value.if_string()) return ToJson(MaskSecrets(ToQString(*text)));
    if (json::array* list = value.if_array()) {
        // Entries of a list are judged by the list's own key.
        for (json::value& entry : *list) entry = MaskSecrets(key, std::move(entry));
    } else if (json::object* map = value.if_object()) {
        for (auto& entry : *map) entry.value() = MaskSecrets(entry.key(), std::move(entry.value()));
    }
    return value;
}
