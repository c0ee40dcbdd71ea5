/*
 * Serves the providers' sign-in calls through the one sheet of SandboxSignIn, and reshapes the
 * identity it returns into each provider's own kind of answer. Google and Facebook share a helper
 * that passes no nonce, while Apple passes its hashed nonce and also fills in the name and email.
 */
#include "sandbox/signin/SandboxSignInSdks.h"

#include "platform/Settings.h"
#include "sandbox/signin/SandboxSignIn.h"

namespace {

using Identity = SandboxSignIn::Identity;

void AskForToken(const QString& provider, const Callback<const SignInAnswer&>& done) {
    const auto answer = [done](const Identity& identity) { done({identity.token, identity.error}); };
    // The adapted callback is bound to the same owner as the one it wraps.
    SandboxSignIn::Get().Ask(provider, {}, {done.Owner(), answer});
}

}  // namespace

void SandboxGoogle::SignIn(Callback<const SignInAnswer&> done) {
    AskForToken("Google", done);
}

void SandboxFacebook::Initialize(Action done) {
    m_Initialized = true;
    done();
}

void SandboxFacebook::LogIn(const QStringList&, Callback<const SignInAnswer&> done) {
    AskForToken("Facebook", done);
}

bool SandboxApple::IsSupported() const {
    return Settings::Get().platform == Platform::IOS;
}

void SandboxApple::Login(const QString& hashedNonce, Callback<const Answer&> done) {
    const auto answer = [done](const Identity& identity) {
        if (identity.token.isEmpty()) {
            return done({.errorCode = 1, .failureReason = "Not authorised", .errorDescription = identity.error});
        }
        // The name splits at the first space: "Ada Mary Lovelace" gives "Ada" and "Mary Lovelace",
        // and a single word leaves the family name empty.
        done({.identityToken = identity.token,
              .authorizationCode = identity.token,
              .email = identity.email,
              .givenName = identity.name.section(' ', 0, 0),
              .familyName = identity.name.section(' ', 1)});
    };
    SandboxSignIn::Get().Ask("Apple", hashedNonce, {done.Owner(), answer});
}
