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
    /// The keys by which other users' records name the person: those of the removed accounts that it took over, then
    /// its own, if it had one. Random, so that once an account is removed nothing leads from them back to it.
    QStringList people;
    QStringList inviters;  // the people who invited removed accounts that it took over, beside its own `referrer`
};
BOOST_DESCRIBE_STRUCT(Account, (), (createdAt, providers, credentials, people, inviters))

/// A 404 for an unknown user.
Account GetAccount(TreeReader& tree, const QString& uid);
void SaveAccount(Transaction& tx, const QString& uid, const Account& account);
bool IsBanned(TreeReader& tree, const QString& uid);

/// 32 random characters, which nothing derives from an account's id.
QString RandomKey(Transaction& tx);
/// Makes a guest's account with its `data`, and answers its id.
QString CreateAccount(Transaction& tx);
/// The key of the credential in the index of credentials and in what a removal keeps.
QString CredentialKey(const Identity& identity);
std::optional<QString> FindAccountOf(TreeReader& tree, const Identity& identity);
/// The 409 with code 10 by which the app knows that the credential is another account's.
RequestError CredentialInUse();
/// A 409 with code 10 when another account holds the identity. Linking it again only refreshes its name and picture.
void LinkIdentity(Transaction& tx, const QString& uid, const Identity& identity);
/// The key of the person that other users' records name the account by. An account gets one the first time that it is
/// needed, unless it took over a person's keys before: so a person who comes back again and again keeps one key.
QString PersonOf(Transaction& tx, const QString& uid);
/// Each name that a record may give the account by: its keys of the person, and its id, as an earlier server wrote it.
QStringList NamesOf(Transaction& tx, const QString& uid);
/// The account that answers to the name, a key of the person or an account's id, while there is one.
std::optional<QString> AccountNamed(Transaction& tx, const QString& name);
/// The account answers to the keys of a person from now on, as well as to its own, and names itself by the first of
/// them: so do other accounts of that person, each of which took over one of its credentials. Where another account
/// already answers to a key, that one stays the key's account.
void AnswerTo(Transaction& tx, const QString& uid, const QStringList& people);

/// Makes the account count as made at `createdAt` when that is earlier.
void BackdateAccount(Transaction& tx, const QString& uid, int createdAt);

/// Deletes the account, its credentials and "Users/{uid}", and ends its tokens and live connections. The ledger keeps
/// its entries. What features hold about the user elsewhere is theirs to remove.
void RemoveAccount(Transaction& tx, const QString& uid);

}  // namespace server
