/*
 * Keeps the account records and the two indexes that lead to them: System/Accounts by uid, and
 * System/Credentials and System/People from a key back to a uid. An account also lists its own
 * credentials and people, which is how RemoveAccount finds the index entries to delete. Whoever
 * changes a list must therefore update its index in the same transaction. Nothing here commits;
 * that is left to the caller's transaction.
 */
#include "server/accounts/Accounts.h"

#include <algorithm>

#include "server/accounts/Tokens.h"

namespace server {
namespace {

// One of 62 characters carries up to 5.95 bits, so a uid has about 166 bits and a key about 190.
// New ones are used without looking for a duplicate.
constexpr int kUidLength = 28;
constexpr int kKeyLength = 32;
constexpr char kUidAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

Path AccountPath(const QString& uid) {
    return Path("System/Accounts") / uid;
}
Path CredentialPath(const QString& key) {
    return Path("System/Credentials") / key;
}
/// The account that answers to a key of the person, while there is one.
Path PersonPath(const QString& person) {
    return Path("System/People") / person;
}

}  // namespace

/// Anybody can have the sandbox vouch for any subject, so its identities never meet the real providers'.
QString CredentialKey(const Identity& identity) {
    // Hashing gives a key of 64 hex digits, whatever characters the subject contains, so it fits
    // in a path as one segment.
    const QString name = (identity.sandbox ? "sandbox:" : "") + identity.provider + ' ' + identity.subject;
    return ToQString(Sha256Hex(name.toStdString()));
}

RequestError CredentialInUse() {
    constexpr int kCredentialInUse = 10;
    return Conflict("Another account holds this credential", kCredentialInUse);
}

// The result is a copy. A change to it reaches the store only when it is set at AccountPath again.
Account GetAccount(TreeReader& tree, const QString& uid) {
    auto account = tree.Find<Account>(AccountPath(uid));
    if (!account) throw NotFound("There is no such user");
    return std::move(*account);
}

void SaveAccount(Transaction& tx, const QString& uid, const Account& account) {
    tx.Set(AccountPath(uid), account);
}

bool IsBanned(TreeReader& tree, const QString& uid) {
    return tree.Get(UserPath(uid) / "banned") == true;
}

QString RandomKey(Transaction& tx) {
    return tx.Random().Code(kKeyLength, kUidAlphabet);
}

QString CreateAccount(Transaction& tx) {
    const QString uid = tx.Random().Code(kUidLength, kUidAlphabet);
    tx.CreateUser(uid).signInProvider = "anonymous";
    tx.Set(AccountPath(uid), Account{.createdAt = tx.Now()});
    return uid;
}

// The first call makes the key and writes both directions, the account's list and the
// System/People entry. Later calls give the front of the list.
QString PersonOf(Transaction& tx, const QString& uid) {
    Account account = GetAccount(tx, uid);
    if (!account.people.isEmpty()) return account.people.front();
    const QString person = RandomKey(tx);
    account.people.append(person);
    tx.Set(AccountPath(uid), account);
    tx.Set(PersonPath(person), uid);
    return person;
}

QStringList NamesOf(Transaction& tx, const QString& uid) {
    return GetAccount(tx, uid).people << uid;
}

std::optional<QString> AccountNamed(Transaction& tx, const QString& name) {
    // An empty name is turned away before it can become part of a path.
    if (name.isEmpty()) return std::nullopt;
    // A person's key is tried before a uid.
    if (auto uid = tx.Find<QString>(PersonPath(name))) return uid;
    return tx.HasUser(name) ? std::optional(name) : std::nullopt;
}

void AnswerTo(Transaction& tx, const QString& uid, const QStringList& people) {
    Account account = GetAccount(tx, uid);
    // The given people go to the front and the account's own follow without duplicates: [a, b]
    // given to an account with [b, c] makes [a, b, c]. PersonOf then answers a.
    QStringList own = std::exchange(account.people, people);
    for (const QString& person : own) {
        if (!account.people.contains(person)) account.people.append(person);
    }
    tx.Set(AccountPath(uid), account);
    for (const QString& person : people) {
        // A key that already leads to an account keeps leading there, even though this account now
        // lists it too.
        if (!tx.Exists(PersonPath(person))) tx.Set(PersonPath(person), uid);
    }
}

std::optional<QString> FindAccountOf(TreeReader& tree, const Identity& identity) {
    return tree.Find<QString>(CredentialPath(CredentialKey(identity)));
}

void LinkIdentity(Transaction& tx, const QString& uid, const Identity& identity) {
    const std::optional<QString> holder = FindAccountOf(tx, identity);
    // A credential that this same account holds passes, so signing in again can refresh the entry
    // below.
    if (holder && *holder != uid) throw CredentialInUse();

    Account account = GetAccount(tx, uid);
    // This refers to the user inside the transaction and is changed in place, while account is a
    // copy that needs the Set at the end.
    UserNode::Data& data = tx.User(uid);
    const LinkedProvider entry{identity.provider, identity.subject, identity.name, identity.email, identity.photoURL};
    const auto linked = std::ranges::find(account.providers, identity.provider, &LinkedProvider::providerId);
    // There are three cases. A provider new to the account is added, with its credential. A known
    // provider with a credential held here gets its name, email and photo refreshed. A known
    // provider with a credential nobody holds is a second account there, and is refused.
    if (linked == account.providers.end()) {
        account.providers.push_back(entry);
        account.credentials.push_back(CredentialKey(identity));
        tx.Set(CredentialPath(account.credentials.back()), uid);
        data.identities.push_back(identity.provider);
    } else if (holder) {
        *linked = entry;
    } else {
        throw Conflict("This account is already linked to another account of that provider");
    }
    data.signInProvider = identity.provider;
    tx.Set(AccountPath(uid), account);
}

void BackdateAccount(Transaction& tx, const QString& uid, int createdAt) {
    Account account = GetAccount(tx, uid);
    // The date only moves back: with 200 stored, 100 is written and 300 is ignored.
    if (createdAt >= account.createdAt) return;
    account.createdAt = createdAt;
    tx.Set(AccountPath(uid), account);
}

void RemoveAccount(Transaction& tx, const QString& uid) {
    // Read before anything is removed, since its lists are what lead to the index entries.
    const Account account = GetAccount(tx, uid);
    for (const QString& key : account.credentials) tx.Remove(CredentialPath(key));
    for (const QString& person : account.people) {
        // AnswerTo can list a key here whose entry leads to another account. That entry has to
        // stay, or the other account would lose its name.
        if (tx.Find<QString>(PersonPath(person)) == uid) tx.Remove(PersonPath(person));
    }
    tx.Remove(AccountPath(uid));
    tx.ForgetAnswers(uid);
    EndTokens(tx, uid);
    tx.RemoveUser(uid);
    tx.ForgetRemoved();
}

}  // namespace server
