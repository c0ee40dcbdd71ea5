#include <filesystem>
#include <thread>

#include <QTemporaryDir>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace server
