/*
 * Signs a player in as a guest or through Google, Facebook or Apple, and attaches such a provider
 * to an account that is signed in already. The provider logins end in a credential for
 * `LinkToFirebase`, which picks a fresh sign-in or a link by whether `m_User` is set. A sign-in
 * reports just its errors here, while a link finishes its own work in `OnLinkFinished`. The
 * spinner goes up before the wait on the auth backend, and the failure paths take it down.
 */
#include "core/ShellPort.h"
#include "core/analytics/Analytics.h"
#include "core/backend/BackendException.h"
#include "core/session/AppleSignIn.h"
#include "core/session/SessionManager.h"
#include "core/session/SignInError.h"
#include "core/session/SteamSignIn.h"
#include "core/text/Translator.h"
#include "platform/Settings.h"
#include "ui/Markup.h"

namespace {

void Inform(const QString& text) {
    ShellPort::Get().ShowToast(Translator::Translate(TTag::INFORMATION), text, 3);
}

void ShowFailure(const QString& step, const QString& error) {
    ShowSignInError("[SessionManager] " + step + " failed: " + error);
}

// Runs as the callback of `Initialize`, which may come after a failure too, so the state of the
// SDK is asked again.
void ActivateFacebook() {
    if (FacebookSdk::Get().IsInitialized()) return FacebookSdk::Get().ActivateApp();
    qWarning() << "[SessionManager] Failed to Initialize the Facebook SDK";
}

}  // namespace

void SessionManager::InitProviders() {
    // With the SDK up already, neither `Initialize` nor `ActivateFacebook` runs again.
    if (!FacebookSdk::Get().IsInitialized()) FacebookSdk::Get().Initialize({this, &ActivateFacebook});
    GoogleSdk::Get().Configure(Settings::Get().googleWebClientId);
    AppleSignIn::Init();
}

void SessionManager::LoginAnonymous() {
    // A new guest account would take the place of the one that is signed in, for good.
    if (Get().m_User) return Get().StartChain();
    ShellPort::Get().ShowLoading();
    Auth::Get().SignInAnonymously({instance, &SessionManager::OnSignInFinished});
}

void SessionManager::LoginGoogle() {
    ShellPort::Get().ShowLoading();
    // `bind_front` puts the provider before the answer, so one handler serves both Google and
    // Facebook. The same string later names the provider in the credential.
    GoogleSdk::Get().SignIn({instance, std::bind_front(&SessionManager::OnProviderAnswered, instance, "google.com")});
}

void SessionManager::LoginFB() {
    ShellPort::Get().ShowLoading();
    FacebookSdk::Get().LogIn(
        {"public_profile", "email"},
        {instance, std::bind_front(&SessionManager::OnProviderAnswered, instance, "facebook.com")});
}

void SessionManager::LoginApple() {
    // Apple's credential carries a nonce besides the token, so it does not go through
    // `OnProviderAnswered`, which builds one from a token alone.
    const auto link = [](const QString& token, const QString& nonce) { LinkToFirebase({"apple.com", token, nonce}); };
    AppleSignIn::Login({instance, link});
}

void SessionManager::LoginSteam() {
    // The text comes from a web page.
    SteamSignIn::Login({instance, [](const QString& message) { Inform(Literal(message)); }});
}

void SessionManager::OnProviderAnswered(const QString& provider, const SignInAnswer& answer) {
    ShellPort::Get().HideLoading();
    // An empty token is what counts as a failure; the error text is read only then.
    if (answer.token.isEmpty()) return ShowFailure("Asking " + provider, answer.error);
    LinkToFirebase({provider, answer.token});
}

void SessionManager::LinkToFirebase(const Credential& credential) {
    ShellPort::Get().ShowLoading();
    // With a user signed in, the credential is attached to that account, so a guest keeps it
    // instead of moving to another.
    if (!Get().m_User) return Auth::Get().SignIn(credential, {instance, &SessionManager::OnSignInFinished});
    Auth::Get().Link(credential,
                     {instance, std::bind_front(&SessionManager::OnLinkFinished, instance, credential.provider)});
}

/// A success goes on in `OnAuthStateChanged`.
void SessionManager::OnSignInFinished(const std::optional<AuthError>& error) {
    // On success the spinner stays up, because the startup is still to come.
    if (error) ShowFailure("Signing in", Utils::GetBackendException(error->message));
}

void SessionManager::OnLinkFinished(const QString& provider, const std::optional<AuthError>& error) {
    ShellPort& shell = ShellPort::Get();
    shell.HideLoading();
    // Has to come before the general error branch: the credential belongs to another account, and
    // logging out is the way to get to that one.
    if (error && error->code == AuthError::kCredentialAlreadyInUse) {
        qWarning().noquote() << "[SessionManager] Linking failed:" << error->message;
        return shell.ShowMessage({.title = Translator::Translate(TTag::INFORMATION),
                                  .body = Translator::Translate(TTag::ACCOUNT_ALREADY_IN_USE),
                                  .button1 = {Translator::Translate(TTag::RELOG), {this, &LogOut}}});
    }
    if (error) return ShowFailure("Linking", Utils::GetBackendException(error->message));

    Inform(Translator::Translate(TTag::ACCOUNT_LINKED));
    // Fetched again before the record is saved and the profile refreshed, so that `m_User` is the
    // user as it is after the link.
    m_User = Auth::Get().CurrentUser();
    SaveUserNode();
    shell.RefreshProfile();
    if (!IsGuest()) shell.InitReferral();
    // `remove` changes the string in place, hence the copy: "google.com" is reported as "GOOGLE".
    Analytics::Report("guestLinked", {{"method", QString(provider).remove(".com").toUpper()}});
}

void SessionManager::LogOut() {
    Auth::Get().SignOut();
}

void SessionManager::LogOutProviders() {
    ShellPort::Get().CancelAllNotifications();
    ShellPort::Get().ResetReferral();
    FacebookSdk::Get().LogOut();
    GoogleSdk::Get().SignOut();
}
