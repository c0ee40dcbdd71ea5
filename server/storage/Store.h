#pragma once

// What the server asks of a database: JSON documents under paths, their sort keys, and the ledger. All SQL is behind
// these interfaces. Every operation throws StoreError when the database fails.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct Settings;

struct Document {
    std::string path;
    std::string json;
};

/// A document's place in one of its collection's indexes. Keys compare as bytes.
struct SortKey {
    std::string field;
    std::string bytes;
};

/// A stretch of a collection in the order of an indexed field, or of the documents' names when `field` is empty.
struct Range {
    std::string field;
    std::string from;  // inclusive
    std::string to;    // inclusive
    std::optional<int> limit;
    bool backwards = false;
};

/// The first answer to a call that carried an Idempotency-Key, kept under its user and a digest of the key.
struct RememberedCall {
    std::string fingerprint;  // of the function and its arguments
    std::string answer;       // JSON; empty while the call waits for an outside service

    bool operator==(const RememberedCall&) const = default;
};

struct LedgerEntry {
    std::string uid;
    int amount = 0;
    int balance = 0;  // after this entry
    std::string reason;
    int64_t time = 0;
};

/// One consistent view of the store.
class StoreReader {
public:
    virtual ~StoreReader() = default;

    /// The revision of the newest commit with changes that this view sees; it sees every commit with an earlier one.
    /// In a store that several processes share, it may wait for commits that are ending. Revisions grow in the order
    /// in which the journal tells of the commits, and a store that several processes share may skip some.
    virtual int64_t Revision() = 0;

    virtual std::optional<std::string> Get(const std::string& path) = 0;
    /// Reads the documents at once, for the reads of them that follow in this view: a store across a network reads
    /// them in one round trip.
    virtual void Prefetch(const std::vector<std::string>& /*paths*/) {}
    /// Visits the documents at any depth below `path`, in no promised order.
    virtual void ForEachBelow(const std::string& path, const std::function<void(Document)>& visit) = 0;
    virtual std::vector<Document> Scan(const std::string& collection, const Range& range) = 0;
    virtual std::vector<std::string> ExpiredPaths(int64_t now, int limit) = 0;

    virtual std::map<std::string, int64_t> LedgerSums() = 0;
};

class StoreWriter : public StoreReader {
public:
    /// Without `expiresAt`, a document that exists keeps the expiry it has.
    virtual void Put(const Document& document, std::optional<int64_t> expiresAt) = 0;
    virtual void SetSortKeys(const std::string& path, const std::vector<SortKey>& keys) = 0;
    virtual void Erase(const std::string& path) = 0;
    virtual void Append(const LedgerEntry& entry) = 0;

    /// Whether other transactions write beside this one, so that two which decide on the same data must both write
    /// one row of it to clash.
    virtual bool WritesBesideOthers() const { return false; }
    /// Writes the document as it is, so that a transaction beside this one that changes or removes it clashes with
    /// this one. It changes nothing that a reader or the journal sees.
    virtual void Touch(const std::string& /*path*/) {}
    /// Keeps the document as it is until the commit: a transaction beside this one that has changed or removed it, or
    /// does so now, clashes with this one, while others that only keep it too do not.
    virtual void Keep(const std::string& /*path*/) {}

    /// Remembered answers lie beside the tree: no reader and no listener ever sees them.
    virtual std::optional<RememberedCall> FindAnswer(const std::string& uid, const std::string& key) = 0;
    /// Replaces what was remembered under the key. Without `expiresAt` it lasts until it is replaced.
    virtual void PutAnswer(const std::string& uid, const std::string& key, const RememberedCall& call,
                           std::optional<int64_t> expiresAt) = 0;
    virtual void EraseAnswers(const std::string& uid) = 0;
    /// Removes at most `limit` expired answers, and answers how many.
    virtual int EraseExpiredAnswers(int64_t now, int limit) = 0;

    /// The transactions of a batch are savepoints, so that one can fail alone.
    virtual void BeginSavepoint() = 0;
    /// Undoes what was written since the savepoint, which stays open.
    virtual void RollBackToSavepoint() = 0;
    virtual void ReleaseSavepoint() = 0;

    /// Counts this batch as one with changes, which gives it a revision. A store with a journal asks for its entry. The
    /// last call before the commit.
    virtual void AdvanceRevision(const std::function<std::string()>& journalEntry) = 0;
};

/// The latest commits of all the processes that share a store, one entry per revision.
class Journal {
public:
    struct Entry {
        int64_t revision = 0;
        std::string text;
    };
    struct Tail {
        int64_t oldest = 0;          // the first revision still kept; those before it are pruned
        int64_t newest = 0;          // a revision
        std::vector<Entry> entries;  // up to it, in order
    };

    virtual ~Journal() = default;
    /// One thread at a time.
    virtual Tail After(int64_t revision) = 0;
};

class Store {
public:
    virtual ~Store() = default;

    /// Any number of threads may read at once. They never wait for the writer. `read` may run more than once, when
    /// the view it had did not fit its revision; only the last run counts.
    virtual void Read(const std::function<void(StoreReader&)>& read) = 0;

    /// Runs `write` in a transaction of its own, and returns once it is committed: with its revision, or 0 when it did
    /// not advance one. Up to `Writers()` threads may write at once. A transaction that clashed with another is undone
    /// and throws StoreConflict; it may be run again. Readers may see a commit before it is durable.
    virtual int64_t Write(const std::function<void(StoreWriter&)>& write) = 0;
    virtual int Writers() const { return 1; }
    /// Returns once every commit that `Write` has returned so far is durable, while writers go on, from any
    /// thread. Commits become durable in the order they were made. Throws StoreError when the disk failed to keep them,
    /// after which no write succeeds, since what was lost can no longer be told.
    virtual void AwaitDurable() {}
    /// Asks the store to let go soon, from a thread of its own, of the copies of removed documents that it still holds
    /// beside them, as SQLite's log does. It returns at once.
    virtual void ForgetRemoved() {}
    /// Null for a store that serves one process only. While the journal lasts, a thread of its own calls `onGrowth`
    /// after any commit, and again later if that throws StoreError.
    virtual std::unique_ptr<Journal> OpenJournal(std::function<void()> /*onGrowth*/) { return nullptr; }
};

enum class IfMissing { Create, Fail };

/// Opens the store that the settings name, and brings its schema up to date.
std::unique_ptr<Store> OpenStore(const Settings& settings, IfMissing ifMissing);
/// Opens an existing store to read beside the servers that write to it. An SQLite store is left as it is, schema and
/// all.
std::unique_ptr<Store> OpenStoreToRead(const Settings& settings);

}  // namespace server
