#pragma once

#include <chrono>
#include <map>

#include "core/records/UserNode.h"
#include "server/base/Errors.h"
#include "server/base/Random.h"
#include "server/tree/Layout.h"
#include "server/tree/TreeWriter.h"

namespace server {

struct PushMessage {
    QString uid;
    std::string json;
};

/// What live connections hear of a transaction, once it is durable.
struct Effects {
    std::vector<Change> changes;
    std::vector<PushMessage> pushes;
    bool forgetsRemoved = false;  // the store is to let go of the copies that it keeps of what was removed
};

/// The only way to change anything. An exception (a refusal is one) undoes all of it. Nothing slow belongs inside:
/// others wait. On SQLite transactions run one after another. On PostgreSQL others run beside it, and of two that
/// change the same document one is undone and runs again. So a transaction that changes anything also writes the
/// record of each user whose documents it has read or changed (see OwnerOf in the layout): any two that are about one
/// user clash. A decision on a shared node must rest on a document that the transaction changes, as a sale rests on
/// the listing that it removes and a draw on the raffle that it closes.
class Transaction : public TreeReader {
public:
    Transaction(StoreWriter& store, RandomSource& random, std::chrono::system_clock::time_point now);

    /// Unix seconds; the same for the whole transaction.
    int Now() const;
    RandomSource& Random() { return m_Random; }
    /// A unique key that sorts by time.
    QString NewId() { return m_Random.TimeSortedId(m_Now); }

    /// The user's `data`, to read and change in place; it is stored when the transaction ends. A 404 for an unknown
    /// user. `coins` changes through Credit and Debit only: anything else fails the transaction.
    UserNode::Data& User(const QString& uid);
    bool HasUser(const QString& uid);
    /// The half that the app writes. Good for a name or a picture, never for a decision about money.
    UserNode::UserManaged Profile(const QString& uid);

    /// Refuses with "SERVER_ERROR" when the balance would overflow. An amount is never negative.
    void Credit(const QString& uid, int64_t coins, const QString& reason);
    /// Refuses with "NOT_ENOUGH_COINS".
    void Debit(const QString& uid, int64_t coins, const QString& reason);

    /// Replaces a node other than a user's `data`. With a lifetime, its document is pruned within a minute or so of
    /// that time; where the exact moment matters, store it as well and check it.
    template <class T>
    void Set(const Path& path, const T& value, std::optional<std::chrono::seconds> lifetime = {}) {
        SetJson(path, ToJson(value), lifetime);
    }
    void Remove(const Path& path) { SetJson(path, nullptr, {}); }
    /// Lets a decision rest on a document that the transaction does not change, such as an item whose being in stock
    /// it checked: one beside it that changes or removes the document clashes with it, while others that rest on it too
    /// do not.
    void RestOn(const Path& path);
    /// Writes the document as it is, so that it clashes with any transaction beside it that writes it too, or touches
    /// it: for a decision on what others add beside it, as a count is.
    void Touch(const Path& path);
    /// Has the transaction, if it changes anything, also write this document, so that any two such transactions
    /// clash, whatever else they read: as two processes' rounds of one job do.
    void WriteAlongWithChanges(const Path& path);

    /// Reads the documents at once, for what follows: on PostgreSQL in one round trip rather than one each.
    void Prefetch(const std::vector<Path>& paths);

    /// The first answers to calls with an Idempotency-Key, by user and key. They are not part of the tree.
    std::optional<RememberedCall> FindAnswer(const QString& uid, const std::string& key) {
        Involve(uid);
        return m_Store.FindAnswer(uid.toStdString(), key);
    }
    void RememberAnswer(const QString& uid, const std::string& key, const RememberedCall& call,
                        std::optional<std::chrono::seconds> lifetime);
    void ForgetAnswers(const QString& uid);

    /// Sends `{"push": message}` to the user's live connections, if there are any.
    void Push(const QString& uid, const json::value& message);
    /// Once this is durable, the store lets go of the copies that it may still keep of what was removed, such as
    /// SQLite's log. For what must not outlive its removal, as a person's record.
    void ForgetRemoved() { m_ForgetsRemoved = true; }

    // For the server's own machinery.
    UserNode::Data& CreateUser(const QString& uid);
    /// Removes all of "Users/{uid}", and books the coins that were left as forfeited.
    void RemoveUser(const QString& uid);
    /// Removes at most `limit` expired documents and answers, and answers how many.
    int RemoveExpired(int limit);
    void UpdateIndexes() { m_Tree.UpdateIndexes(); }
    /// Undoes everything so far and carries on. References from User() end here.
    void RollBack();
    Effects Finish();

private:
    struct OpenUser {
        UserNode::Data data;
        UserNode::Data stored;
        int balance = 0;  // by the ledger
    };

    void Reading(const Path& path) override { Involve(path); }
    void Involve(const Path& path);
    void Involve(const QString& uid);
    /// Writes the records of the users involved that the changes leave as they were.
    void TouchUsers(const std::vector<Change>& changes);

    OpenUser& Open(const QString& uid);
    void Book(const QString& uid, int amount, const QString& reason);
    void SetJson(const Path& path, json::value value, std::optional<std::chrono::seconds> lifetime);

    StoreWriter& m_Store;
    TreeWriter m_Tree;
    RandomSource& m_Random;
    std::chrono::system_clock::time_point m_Now;
    std::map<QString, OpenUser> m_Users;
    std::vector<PushMessage> m_Pushes;
    bool m_ForgetsRemoved = false;
    /// Whether other transactions write beside this one. Only then are the two lists below kept.
    const bool m_BesideOthers;
    /// Whose documents were read or changed, once each; a rollback keeps them, since what was read may still count.
    std::vector<QString> m_Involved;
    std::vector<Path> m_WrittenAlong;
    bool m_ChangedAnswers = false;
};

}  // namespace server
