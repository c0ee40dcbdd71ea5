#pragma once

// The server's own tokens: the user's id, a dot, and random bytes. Only their digests are stored, so a copy of the
// database signs nobody in, and removing the stored record ends a token at once in every process.

#include "server/money/Transaction.h"

namespace server {

inline constexpr std::chrono::seconds kIdTokenLifetime = std::chrono::hours(1);

/// Proof that a request comes from a user.
struct SignedIn {
    QString uid;
    Path record;  // when this document is removed, the token has ended
    int64_t expiresAt = 0;
};

/// Where the record of a token lies, if it is of the right form.
std::optional<Path> TokenRecordPath(std::string_view token);
/// Throws a 401 for a token that is unknown, ended or expired.
SignedIn Authenticate(TreeReader& tree, std::string_view idToken, int64_t now);

/// Whose token the document at `path` stands for, if it is such a record.
std::optional<QString> OwnerOfTokenRecord(const Path& path);

/// A refresh token lasts until it is signed out: it is all that a guest has.
std::string IssueRefreshToken(Transaction& tx, const QString& uid);
std::string IssueIdToken(Transaction& tx, const QString& uid, std::string_view refreshToken);
/// Throws a 401 for a token that is unknown or ended.
QString OwnerOfRefreshToken(TreeReader& tree, std::string_view refreshToken);

/// Gives the caller's session a new refresh token, which replaces the one that the caller's ID token came from. That
/// one ends, but for signing out the session; the ID tokens that came from it live on until they expire, and now end
/// with the new one.
std::string RenewRefreshToken(Transaction& tx, const SignedIn& caller);

/// Ends the refresh token and the ID tokens that came from it, with their live connections. A token that a link
/// replaced ends the one in its place in the same way.
void SignOut(Transaction& tx, std::string_view refreshToken);
/// Ends all of the user's tokens and live connections.
void EndTokens(Transaction& tx, const QString& uid);

}  // namespace server
