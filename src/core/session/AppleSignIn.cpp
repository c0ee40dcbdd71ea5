/*
 * Runs Apple's sign-in and keeps the profile it yields in the local settings. Init has to come
 * first, as it alone sets the manager that Login needs. Login passes the token and the raw nonce
 * to its caller, and the getters read the stored profile later, even after a restart.
 */
#include "core/session/AppleSignIn.h"

#include "core/session/SignInError.h"
#include "core/util/Crypto.h"
#include "core/util/Random.h"
#include "platform/device/LocalSettings.h"

namespace {

constexpr auto kPrefsNameKey = "AppleSignInUserName";
constexpr auto kPrefsEmailKey = "AppleSignInEmailKey";

void ShowError(const QString& reason) {
    ShowSignInError("[AppleSignIn] Encountered an error: " + reason);
}

// Empty fields are skipped, so a later answer without name or e-mail does not erase what the first
// one gave.
void RememberProfile(const AppleSdk::Answer& answer) {
    if (!answer.email.isEmpty()) LocalSettings::SetString(kPrefsEmailKey, answer.email);
    // A nickname wins. Otherwise trimming drops the space left by a missing half, and with both
    // halves missing the name is empty and is not stored.
    const QString name =
        answer.nickname.isEmpty() ? (answer.givenName + ' ' + answer.familyName).trimmed() : answer.nickname;
    if (!name.isEmpty()) LocalSettings::SetString(kPrefsNameKey, name);
}

}  // namespace

void AppleSignIn::Init() {
    if (AppleSdk::Get().IsSupported()) Get().m_AppleAuthManager = AppleSdk::instance;
}

AppleSdk* AppleSignIn::GetManager() {
    return Get().m_AppleAuthManager;
}

void AppleSignIn::Login(Completion done) {
    if (!GetManager()) return ShowError("null m_AppleAuthManager");

    // Apple receives only the hash, while the caller gets the raw value, so whoever checks the
    // token can hash it and compare.
    const QString rawNonce = Utils::GenerateRandomString(64);
    const auto onAnswer = [rawNonce, done](const AppleSdk::Answer& answer) {
        if (answer.errorCode != 0) {
            return ShowError('[' + QString::number(answer.errorCode) + "] " + answer.failureReason + ", " +
                             answer.errorDescription);
        }
        // With neither an error nor a token, the attempt ends without a callback or a message.
        if (answer.identityToken.isEmpty()) return;
        // Stored before `done`, so that whatever the callback starts can already read the name and
        // e-mail.
        RememberProfile(answer);
        done(answer.identityToken, rawNonce);
    };
    GetManager()->Login(Utils::SHA256(rawNonce), {instance, onAnswer});
}

QString AppleSignIn::GetUserName() {
    return LocalSettings::GetString(kPrefsNameKey);
}

QString AppleSignIn::GetUserEmail() {
    return LocalSettings::GetString(kPrefsEmailKey);
}
