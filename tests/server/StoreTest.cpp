#include <filesystem>
#include <thread>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "server/storage/Sqlite.h"
#include "server/storage/SqliteStore.h"

namespace server {
namespace {

constexpr int64_t kMiB = 1 << 20;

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
    const QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("store.sqlite").toStdString();
    OpenSqliteStore(file);
    {
        // As the schema before kept them: documents of the tree, answered or waiting.
        sqlite::Connection db(file);
        db.RunScript(R"(
            DROP TABLE answers;
            PRAGMA user_version = 1;
            INSERT INTO documents VALUES
                ('System/Answers/u1', 'k1', 100, '{"fingerprint": "f1", "answer": "{\"left\":90}"}'),
                ('System/Answers/u1', 'k2', NULL, '{"fingerprint": "f2", "answer": ""}'),
                ('System/Answers/u2', 'k1', 200, '{"fingerprint": "f3", "answer": "{}"}'),
                ('System/Postbacks/ads', 'k1', NULL, '{}');
        )");
    }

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

}  // namespace
}  // namespace server
