/*
 * Serves the app's sign-in, linking, refresh and sign-out requests. A handler reads the body and
 * verifies a provider's token before it opens a write transaction, so a malformed or rejected
 * token changes nothing. Inside the transaction it settles which account is meant, then issues or
 * renews tokens. The routes that answer with a session end in one shared response, which ties a
 * new ID token to the refresh token sent beside it.
 */
#include "server/Backend.h"
#include "server/Routes.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Tokens.h"
#include "server/functions/AccountRemoval.h"

namespace server {
namespace {

/// The account as the app sees it, with a new ID token.
Response AccountResponse(Transaction& tx, const Request& request, const QString& uid, const std::string& refreshToken) {
    // Guest sign-in, provider sign-in, linking and refreshing all pass here, so the address is
    // renewed by each of them, but not by signing out.
    tx.User(uid).ip = ToQString(request.ip);
    // The ID token's record holds the digest of this refresh token, which is how SignOut later
    // finds both. "expiresIn" is in seconds, 3600 for the one-hour lifetime.
    return JsonResponse(json::object{{"uid", ToJson(uid)},
                                     {"idToken", IssueIdToken(tx, uid, refreshToken)},
                                     {"expiresIn", kIdTokenLifetime.count()},
                                     {"refreshToken", refreshToken},
                                     {"providers", ToJson(GetAccount(tx, uid).providers)}});
}

// Adds a refresh token beside those the account already has, so sessions on other devices go on.
// LinkProvider renews the caller's token instead.
Response NewSession(Transaction& tx, const Request& request, const QString& uid) {
    return AccountResponse(tx, request, uid, IssueRefreshToken(tx, uid));
}

// A missing nonce counts as an empty one. The token gets a limit of its own, because a signed JWT
// easily exceeds the 256 characters that Text allows by default.
Identity VerifiedIdentity(Backend& backend, const Request& request) {
    constexpr int kLongestToken = 16 * 1024;
    const Arguments body = request.Json();
    const QString provider = body.Text("provider");
    const QString token = body.Text("token", kLongestToken);
    return backend.identities.Verify(provider, token, body.Find<QString>("nonce").value_or(""), backend.Now());
}

}  // namespace

Response SignInAsGuest(Backend& backend, const Request& request) {
    if (!request.body.empty()) request.Json();  // it carries nothing, but a broken one is still an error
    return backend.Write([&](Transaction& tx) { return NewSession(tx, request, CreateAccount(tx)); });
}

// The order of the lookups decides who is signed in: the account that holds the credential, then
// the one that answers for a removed account's credential, and only then a new one.
Response SignInWithProvider(Backend& backend, const Request& request) {
    const Identity identity = VerifiedIdentity(backend, request);
    return backend.Write([&](Transaction& tx) {
        std::optional<QString> uid = FindAccountOf(tx, identity);
        if (!uid) uid = AccountOfRemovedCredential(tx, identity);
        if (!uid) uid = CreateAccount(tx);
        // This ties the identity to an account just made, and refreshes the name and picture of
        // one that had it already.
        LinkIdentity(tx, *uid, identity);
        TakeOverRemovedAccounts(tx, *uid);
        return NewSession(tx, request, *uid);
    });
}

Response LinkProvider(Backend& backend, const Request& request) {
    const std::string_view idToken = request.Bearer();
    const Identity identity = VerifiedIdentity(backend, request);
    return backend.Write([&](Transaction& tx) {
        // The ID token is checked in the transaction that also replaces its refresh token, so both
        // steps see the same token records.
        const SignedIn caller = Authenticate(tx, idToken, tx.Now());
        // A credential of a removed account is the person's, once their account has come back.
        const std::optional<QString> person = AccountOfRemovedCredential(tx, identity);
        if (person && *person != caller.uid) throw CredentialInUse();
        LinkIdentity(tx, caller.uid, identity);
        TakeOverRemovedAccounts(tx, caller.uid);
        // The app keeps only the newest refresh token, so the one it gives up must not outlive it.
        return AccountResponse(tx, request, caller.uid, RenewRefreshToken(tx, caller));
    });
}

// The refresh token goes back unchanged and only the ID token is new. A token that a link has
// replaced gets a 401 here, though it can still sign out.
Response RefreshSession(Backend& backend, const Request& request) {
    const std::string token = request.Json().Text("refreshToken").toStdString();
    return backend.Write(
        [&](Transaction& tx) { return AccountResponse(tx, request, OwnerOfRefreshToken(tx, token), token); });
}

// SignOut passes over an unknown token in silence, so repeating a sign-out gets the same empty
// object.
Response EndSession(Backend& backend, const Request& request) {
    const std::string token = request.Json().Text("refreshToken").toStdString();
    backend.Write([&](Transaction& tx) { SignOut(tx, token); });
    return JsonResponse(json::object());
}

}  // namespace server
