#include "server/accounts/Tokens.h"

#include <algorithm>

#include "server/base/Crypto.h"

namespace server {
namespace {

struct TokenRecord {
    QString refreshedBy;  // of an ID token: the digest of its refresh token. A refresh token has none.
    int64_t expiresAt = 0;
    /// Of a refresh token that a link replaced: the digest of the one in its place. It only signs that one out.
    std::optional<QString> replacedBy;
};
BOOST_DESCRIBE_STRUCT(TokenRecord, (), (refreshedBy, expiresAt, replacedBy))

const Path kTokens = "System/Tokens";

Path TokensOf(const QString& uid) {
    return kTokens / uid;
}

struct StoredToken {
    QString uid;
    Path path;
    TokenRecord record;
};

std::optional<StoredToken> FindToken(TreeReader& tree, std::string_view token) {
    const std::optional<Path> path = TokenRecordPath(token);
    if (!path) return std::nullopt;
    const auto record = tree.Find<TokenRecord>(*path);
    if (!record) return std::nullopt;
    return StoredToken{ToQString(path->Segments().at(2)), *path, *record};
}

std::string NewToken(Transaction& tx, const QString& uid) {
    return uid.toStdString() + '.' + Base64Url(tx.Random().Bytes(32));
}

}  // namespace

std::optional<Path> TokenRecordPath(std::string_view token) {
    const std::string_view owner = token.substr(0, token.find('.'));
    const auto isPlain = [](unsigned char c) { return c < 0x80 && std::isalnum(c); };
    if (owner.empty() || owner.size() > 64 || !std::ranges::all_of(owner, isPlain)) return std::nullopt;
    return TokensOf(ToQString(owner)) / Sha256Hex(token);
}

SignedIn Authenticate(TreeReader& tree, std::string_view idToken, int64_t now) {
    const auto token = FindToken(tree, idToken);
    if (!token || token->record.refreshedBy.isEmpty() || token->record.expiresAt <= now) {
        throw Unauthenticated("The ID token is not valid, or has expired");
    }
    return {token->uid, token->path, token->record.expiresAt};
}

std::optional<QString> OwnerOfTokenRecord(const Path& path) {
    if (path.Prefix(2) != kTokens) return std::nullopt;
    return ToQString(path.Segments().at(2));
}

std::string IssueRefreshToken(Transaction& tx, const QString& uid) {
    std::string token = NewToken(tx, uid);
    tx.Set(TokensOf(uid) / Sha256Hex(token), TokenRecord());
    return token;
}

std::string IssueIdToken(Transaction& tx, const QString& uid, std::string_view refreshToken) {
    std::string token = NewToken(tx, uid);
    const TokenRecord record{ToQString(Sha256Hex(refreshToken)), tx.Now() + kIdTokenLifetime.count()};
    tx.Set(TokensOf(uid) / Sha256Hex(token), record, kIdTokenLifetime);
    return token;
}

QString OwnerOfRefreshToken(TreeReader& tree, std::string_view refreshToken) {
    const auto token = FindToken(tree, refreshToken);
    if (!token || !token->record.refreshedBy.isEmpty() || token->record.replacedBy) {
        throw Unauthenticated("The refresh token is not valid");
    }
    return token->uid;
}

std::string RenewRefreshToken(Transaction& tx, const SignedIn& caller) {
    const auto callerRecord = tx.Find<TokenRecord>(caller.record);
    if (!callerRecord) throw Unauthenticated("The ID token is not valid, or has expired");
    const QString earlier = callerRecord->refreshedBy;
    std::string token = IssueRefreshToken(tx, caller.uid);
    const QString renewed = ToQString(Sha256Hex(token));

    // Removing the record is what ends a token; an ID token that changes only its family keeps its live connection.
    // The replaced refresh token stays to point at the new one: should the answer be lost, the app holds only the
    // replaced one, and signing out with it must still end the session.
    tx.Set(TokensOf(caller.uid) / earlier, TokenRecord{.replacedBy = renewed});
    for (auto [key, record] : tx.Children<TokenRecord>(TokensOf(caller.uid))) {
        if (record.refreshedBy == earlier) {
            record.refreshedBy = renewed;
            const std::chrono::seconds left(std::max<int64_t>(record.expiresAt - tx.Now(), 1));
            tx.Set(TokensOf(caller.uid) / key, record, left);
        } else if (record.replacedBy == earlier) {
            record.replacedBy = renewed;
            tx.Set(TokensOf(caller.uid) / key, record);
        }
    }
    return token;
}

void SignOut(Transaction& tx, std::string_view refreshToken) {
    const auto token = FindToken(tx, refreshToken);
    if (!token) return;
    const QString digest = token->record.replacedBy.value_or(ToQString(token->path.Name()));
    for (const auto& [key, record] : tx.Children<TokenRecord>(TokensOf(token->uid))) {
        if (key == digest || record.refreshedBy == digest || record.replacedBy == digest) {
            tx.Remove(TokensOf(token->uid) / key);
        }
    }
}

void EndTokens(Transaction& tx, const QString& uid) {
    tx.Remove(TokensOf(uid));
}

}  // namespace server
