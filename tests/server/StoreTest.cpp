#include <filesystem>
#include <future>
#include <thread>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "server/base/Errors.h"
#include "server/money/Audit.h"
#include "server/storage/Sqlite.h"
#include "server/storage/SqliteStore.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int64_t kMiB = 1 << 20;

/// Each schema before kept remembered answers in its own way: as documents of the tree, then in a table ordered by user
/// and key. Neither kept those of removed users.
constexpr const char* kEarlierSchemas[] = {R"(
        DROP TABLE answers;
        DROP TABLE forgotten_answers;
        PRAGMA user_version = 1;
        INSERT INTO documents VALUES
            ('System/Answers/u1', 'k1', 100, '{"fingerprint": "f1", "answer": "{\"left\":90}"}'),
            ('System/Answers/u1', 'k2', NULL, '{"fingerprint": "f2", "answer": ""}'),
            ('System/Answers/u2', 'k1', 200, '{"fingerprint": "f3", "answer": "{}"}'),
            ('System/Postbacks/ads', 'k1', NULL, '{}');
    )",
                                           R"(
        DROP TABLE answers;
        DROP TABLE forgotten_answers;
        CREATE TABLE answers (
            uid TEXT NOT NULL, key TEXT NOT NULL, expires_at INTEGER, fingerprint TEXT NOT NULL,
            answer TEXT NOT NULL, PRIMARY KEY (uid, key)) WITHOUT ROWID;
        CREATE INDEX answers_by_expiry ON answers (expires_at) WHERE expires_at IS NOT NULL;
        PRAGMA user_version = 2;
        INSERT INTO answers VALUES
            ('u1', 'k1', 100, 'f1', '{"left":90}'), ('u1', 'k2', NULL, 'f2', ''), ('u2', 'k1', 200, 'f3', '{}');
        INSERT INTO documents VALUES ('System/Postbacks/ads', 'k1', NULL, '{}');
    )"};

/// Until the write-ahead log is copied into it, the database file stays as small as it was.
bool Grows(const std::filesystem::path& file, int64_t size) {
    for (int wait = 0; wait < 200 && std::filesystem::file_size(file) < uint64_t(size); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::filesystem::file_size(file) >= uint64_t(size);
}

TEST(SqliteStore, CopiesItsLogIntoTheDatabaseWhileWritingGoesOn) {
    const QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("store.sqlite").toStdString();
    constexpr int kCommits = 6;
    // Different bytes each time: a page that would not change is not written again.
    const auto bulk = [](int commit) { return std::string(20 * kMiB / 8, char('a' + commit)); };
    {
        const std::unique_ptr<Store> store = OpenSqliteStore(file);
        for (int commit = 0; commit < kCommits; ++commit) {
            store->Write([&](StoreWriter& writer) {
                for (int part = 0; part < 8; ++part) {
                    writer.Put({"Bulk/" + std::to_string(part), bulk(commit)}, std::nullopt);
                }
            });
        }
        EXPECT_TRUE(Grows(file, 20 * kMiB)) << "The database file stayed small";
    }

    const std::unique_ptr<Store> store = OpenSqliteStore(file);
    store->Read([&](StoreReader& reader) {
        for (int part = 0; part < 8; ++part) {
            EXPECT_EQ(reader.Get("Bulk/" + std::to_string(part)), bulk(kCommits - 1));
        }
    });
}

TEST(SqliteStore, TakesTheAnswersThatTheTreeHeldAlongWhenItsSchemaIsBroughtUpToDate) {
    for (const char* schema : kEarlierSchemas) {
        const QTemporaryDir folder;
        const std::filesystem::path file = folder.filePath("store.sqlite").toStdString();
        OpenSqliteStore(file);
        sqlite::Connection(file).RunScript(schema);

        const std::unique_ptr<Store> store = OpenSqliteStore(file);
        store->Write([](StoreWriter& writer) {
            EXPECT_EQ(writer.FindAnswer("u1", "k1"), (RememberedCall{"f1", R"({"left":90})"}));
            EXPECT_EQ(writer.FindAnswer("u1", "k2"), (RememberedCall{"f2", ""}));
            EXPECT_EQ(writer.FindAnswer("u2", "k1"), (RememberedCall{"f3", "{}"}));
            EXPECT_EQ(writer.FindAnswer("u2", "k2"), std::nullopt);
            EXPECT_EQ(writer.Get("System/Answers/u1/k1"), std::nullopt);
            EXPECT_EQ(writer.Get("System/Postbacks/ads/k1"), "{}");

            EXPECT_EQ(writer.EraseExpiredAnswers(150, 10), 1);
            EXPECT_EQ(writer.FindAnswer("u1", "k1"), std::nullopt);
            EXPECT_EQ(writer.FindAnswer("u1", "k2"), (RememberedCall{"f2", ""}));
        });
    }
}

// An audit may run beside a server, which alone brings the schema up to date.
TEST(SqliteStore, AnAuditChangesNothingNotEvenTheSchema) {
    const QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("morvint.sqlite").toStdString();
    OpenSqliteStore(file);
    sqlite::Connection(file).RunScript(kEarlierSchemas[1]);
    Settings settings;
    settings.dataDir = folder.path().toStdString();
    EXPECT_TRUE(Audit(settings).faults.empty());
    EXPECT_EQ(sqlite::Connection(file).QueryInteger("PRAGMA user_version"), 2);
}

/// A store of remembered answers that can be opened again, and asked what it holds in one transaction each.
class Answers : public testing::Test {
protected:
    std::optional<RememberedCall> Find(const std::string& uid, const std::string& key) {
        std::optional<RememberedCall> found;
        store->Write([&](StoreWriter& writer) { found = writer.FindAnswer(uid, key); });
        return found;
    }
    void Put(const std::string& uid, const std::string& key, const RememberedCall& call,
             std::optional<int64_t> expiresAt = 1000) {
        store->Write([&](StoreWriter& writer) { writer.PutAnswer(uid, key, call, expiresAt); });
    }
    /// Runs `write` in a savepoint that is rolled back, as a call that fails is.
    void RolledBack(const std::function<void(StoreWriter&)>& write) {
        store->Write([&](StoreWriter& writer) {
            writer.BeginSavepoint();
            write(writer);
            writer.RollBackToSavepoint();
            writer.ReleaseSavepoint();
        });
    }
    /// Runs `write` in a batch that fails as a whole, as one does when the disk is full.
    void Failed(const std::function<void(StoreWriter&)>& write) {
        EXPECT_THROW(store->Write([&](StoreWriter& writer) {
            write(writer);
            throw StoreError("the disk is full");
        }),
                     StoreError);
    }
    int64_t Rows() { return sqlite::Connection(file).QueryInteger("SELECT count(*) FROM answers"); }

    const QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("store.sqlite").toStdString();
    std::unique_ptr<Store> store = OpenSqliteStore(file);
    const RememberedCall pending{"f", ""}, settled{"f", R"({"left":90})"}, other{"g", "{}"};
};

TEST_F(Answers, WhatARollbackTookBackIsGoneAndWhatItKeptIsStillFound) {
    Put("u1", "kept", settled);
    Put("u2", "kept", settled);

    RolledBack([&](StoreWriter& writer) { writer.PutAnswer("u1", "new", settled, 1000); });
    Failed([&](StoreWriter& writer) { writer.PutAnswer("u1", "lost", settled, 1000); });
    EXPECT_EQ(Find("u1", "new"), std::nullopt);
    EXPECT_EQ(Find("u1", "lost"), std::nullopt);

    // Removals that did not last.
    RolledBack([&](StoreWriter& writer) { writer.EraseAnswers("u1"); });
    Failed([&](StoreWriter& writer) { EXPECT_EQ(writer.EraseExpiredAnswers(2000, 10), 2); });
    Failed([&](StoreWriter& writer) { writer.EraseAnswers("u2"); });
    EXPECT_EQ(Find("u1", "kept"), settled);
    EXPECT_EQ(Find("u2", "kept"), settled);

    // The rows that did not last left their ids free for others.
    Put("u3", "next", other);
    EXPECT_EQ(Find("u1", "lost"), std::nullopt);
    Put("u1", "lost", settled);
    EXPECT_EQ(Find("u1", "lost"), settled);
    EXPECT_EQ(Find("u3", "next"), other);
    EXPECT_EQ(Rows(), 4);
}

TEST_F(Answers, SettlingKeepsTheRowAndARolledBackSettlingLeavesItPending) {
    Put("u1", "k", pending, std::nullopt);
    RolledBack([&](StoreWriter& writer) { writer.PutAnswer("u1", "k", settled, 1000); });
    EXPECT_EQ(Find("u1", "k"), pending);
    store->Write([&](StoreWriter& writer) { EXPECT_EQ(writer.EraseExpiredAnswers(1'000'000, 10), 0); });

    Put("u1", "k", settled);
    EXPECT_EQ(Find("u1", "k"), settled);
    EXPECT_EQ(Rows(), 1);
}

TEST_F(Answers, AreFoundAfterARestartUntilTheyArePrunedOrTheirUserIsRemoved) {
    Put("u1", "old", settled, 100);
    Put("u1", "young", settled, 300);
    Put("u2", "k", other, 300);
    store.reset();
    store = OpenSqliteStore(file);
    EXPECT_EQ(Find("u1", "old"), settled);

    store->Write([&](StoreWriter& writer) {
        EXPECT_EQ(writer.EraseExpiredAnswers(200, 10), 1);
        EXPECT_EQ(writer.FindAnswer("u1", "old"), std::nullopt);
        writer.EraseAnswers("u2");
    });
    EXPECT_EQ(Find("u1", "old"), std::nullopt);
    EXPECT_EQ(Find("u1", "young"), settled);
    EXPECT_EQ(Find("u2", "k"), std::nullopt);
    store.reset();
    store = OpenSqliteStore(file);
    EXPECT_EQ(Find("u1", "old"), std::nullopt);
    EXPECT_EQ(Find("u1", "young"), settled);
}

// The newest row's id is given again to the next one.
TEST_F(Answers, OneRemovedAndWrittenAgainInTheSameBatchIsFound) {
    Put("u1", "k", settled);
    store->Write([&](StoreWriter& writer) {
        writer.EraseAnswers("u1");
        EXPECT_EQ(writer.FindAnswer("u1", "k"), std::nullopt);
        writer.PutAnswer("u1", "k", other, 1000);
    });
    EXPECT_EQ(Find("u1", "k"), other);
    EXPECT_EQ(Rows(), 1);
}

// As when a server starts while the one before it is still stopping.
TEST_F(Answers, AStoreOpensOnceTheOneBeforeItHasClosedAndThenKnowsItsAnswers) {
    EXPECT_THROW(OpenSqliteStore(file, 100ms), StoreError);
    auto next = std::async(std::launch::async, [&] { return OpenSqliteStore(file); });
    EXPECT_EQ(next.wait_for(300ms), std::future_status::timeout);
    Put("u1", "k", settled);
    Put("u2", "k", other);
    // Reading needs no lock.
    OpenSqliteStoreToRead(file)->Read([](StoreReader& reader) { EXPECT_EQ(reader.Revision(), 0); });

    store.reset();
    next.get()->Write([&](StoreWriter& writer) {
        EXPECT_EQ(writer.FindAnswer("u1", "k"), settled);
        EXPECT_EQ(writer.FindAnswer("u2", "k"), other);
    });
}

// The table is in the order the answers came, so a user's are spread among all the others.
TEST_F(Answers, RemovingAUserTakesOnlyTheirsAndReadsNoOthers) {
    Put("u1", "a", settled);
    store.reset();
    sqlite::Connection(file).Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
        "INSERT INTO answers (uid, key, expires_at, fingerprint, answer) "
        "SELECT printf('other%023d', i % 1000), printf('%043d', i), 1000, 'g', '{}' FROM n");
    store = OpenSqliteStore(file);
    Put("u1", "b", pending);

    const auto start = std::chrono::steady_clock::now();
    store->Write([&](StoreWriter& writer) {
        writer.PutAnswer("u1", "c", other, 1000);
        writer.EraseAnswers("u1");
    });
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20ms) << "with a million answers of others kept";
    for (const char* key : {"a", "b", "c"}) EXPECT_EQ(Find("u1", key), std::nullopt) << key;
    EXPECT_EQ(Find("other00000000000000000000007", "0000000000000000000000000000000000000000007"), other);
    EXPECT_EQ(Rows(), 1'000'000);
}

/// The time that the calling thread, which writes here, spends on a processor, which a busy machine does not add to.
std::chrono::microseconds WriterTime(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto start = now();
    work();
    return std::chrono::duration_cast<std::chrono::microseconds>(now() - start);
}

// A user who piles up answers, as a guest whose refusals are remembered can, makes neither their removal nor the prune
// hold the writer for long: every other user's calls wait meanwhile.
TEST_F(Answers, RemovingOrPruningAUserWithAMillionAnswersHoldsTheWriterBrieflyEachTime) {
    constexpr int kOwn = 1'000'000;
    const std::string kept = "0000000000000000000000000000000000000000001";
    store.reset();
    // Half of them expire, and the prune takes those; the others go with the user.
    sqlite::Connection(file).Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO answers (uid, key, expires_at, fingerprint, answer) "
        "SELECT 'u1', printf('%043d', i), 1000 + i % 2, 'g', '{}' FROM n",
        kOwn);
    store = OpenSqliteStore(file);
    Put("u2", "k", other, 5000);

    std::chrono::microseconds slowest{};
    const auto timed = [&](const std::function<void(StoreWriter&)>& write) {
        slowest = std::max(slowest, WriterTime([&] { store->Write(write); }));
    };
    const auto prune = [&](int64_t now) {
        for (int erased = 500; erased == 500;)
            timed([&](StoreWriter& writer) { erased = writer.EraseExpiredAnswers(now, 500); });
    };
    prune(1000);
    EXPECT_LT(slowest, 20ms) << "pruning the user's expired answers";
    EXPECT_EQ(Rows(), kOwn / 2 + 1);
    EXPECT_EQ(Find("u1", kept), other);

    slowest = {};
    timed([&](StoreWriter& writer) {
        writer.EraseAnswers("u1");
        EXPECT_EQ(writer.FindAnswer("u1", kept), std::nullopt);
        writer.PutAnswer("u1", "removal", settled, 5000);
    });
    EXPECT_LT(slowest, 20ms) << "removing the user";
    EXPECT_EQ(Find("u1", kept), std::nullopt);
    store.reset();
    store = OpenSqliteStore(file);
    EXPECT_EQ(Find("u1", kept), std::nullopt) << "after a restart";

    // What the removal left, the prune takes.
    slowest = {};
    prune(0);
    EXPECT_LT(slowest, 20ms) << "pruning what the removal left";
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Find("u1", "removal"), settled);
    EXPECT_EQ(Find("u2", "k"), other);
}

// More answers than a removal deletes at once, so that it leaves some to the prune.
TEST_F(Answers, WhatARemovalLeftToThePruneComesBackWithARollbackAndGoesWithThePrune) {
    store.reset();
    sqlite::Connection(file).Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
        "INSERT INTO answers (uid, key, expires_at, fingerprint, answer) SELECT 'u1', i, 1000, 'g', '{}' FROM n");
    store = OpenSqliteStore(file);
    const auto prune = [](StoreWriter& writer) { EXPECT_EQ(writer.EraseExpiredAnswers(0, 500), 500); };

    RolledBack([&](StoreWriter& writer) { writer.EraseAnswers("u1"); });
    Failed([&](StoreWriter& writer) { writer.EraseAnswers("u1"); });
    EXPECT_EQ(Find("u1", "1200"), other);
    store->Write([&](StoreWriter& writer) { writer.EraseAnswers("u1"); });
    EXPECT_EQ(Find("u1", "1200"), std::nullopt);
    EXPECT_EQ(Rows(), 700);

    RolledBack(prune);
    Failed(prune);
    EXPECT_EQ(Rows(), 700);
    store->Write(prune);
    store->Write([&](StoreWriter& writer) { EXPECT_EQ(writer.EraseExpiredAnswers(0, 500), 200); });
    EXPECT_EQ(Rows(), 0);
    Put("u1", "1200", settled);
    EXPECT_EQ(Find("u1", "1200"), settled);
}

}  // namespace
}  // namespace server
