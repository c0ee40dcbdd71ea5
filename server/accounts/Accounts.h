#pragma once

#include "server/accounts/IdentityTokens.h"
#include "server/money/Transaction.h"

namespace server {

/// A provider's account that signs in to one of ours.
struct LinkedProvider {
    QString providerId;
    QString uid;  // the provider's id for the user
    QString displayName;
    QString email;
    QString photoURL;
};
BOOST_DESCRIBE_STRUCT(LinkedProvider, (), (providerId, uid, displayName, email, photoURL))

struct Account {
    int createdAt = 0;
    std::vector<LinkedProvider> providers;  // none for a guest
    QStringList credentials;                // the providers' keys in the index of credentials
};
BOOST_DESCRIBE_STRUCT(Account, (), (createdAt, providers, credentials))

/// A 404 for an unknown user.
Account GetAccount(TreeReader& tree, const QString& uid);
bool IsBanned(TreeReader& tree, const QString& uid);

/// Makes a guest's account with its `data`, and answers its id.
QString CreateAccount(Transaction& tx);
std::optional<QString> FindAccountOf(TreeReader& tree, const Identity& identity);
/// A 409 with code 10 when another account holds the identity. Linking it again only refreshes its name and picture.
void LinkIdentity(Transaction& tx, const QString& uid, const Identity& identity);
/// Makes the account count as made at `createdAt` when that is earlier.
void BackdateAccount(Transaction& tx, const QString& uid, int createdAt);

/// Deletes the account, its credentials and "Users/{uid}", and ends its tokens and live connections. The ledger keeps
/// its entries. What features hold about the user elsewhere is theirs to remove.
void RemoveAccount(Transaction& tx, const QString& uid);

}  // namespace server
