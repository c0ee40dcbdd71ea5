/*
 * Chooses the database by the settings: PostgreSQL when `databaseUrl` is set, otherwise an SQLite
 * file in the data directory, for writing and for reading alike.
 */
#include "server/storage/Store.h"

#include "server/Settings.h"
#include "server/base/Errors.h"
#include "server/storage/PostgresStore.h"
#include "server/storage/SqliteStore.h"

namespace server {
namespace {

namespace fs = std::filesystem;

fs::path SqliteFile(const Settings& settings, IfMissing ifMissing) {
    const fs::path file = settings.dataDir / "morvint.sqlite";
    if (ifMissing == IfMissing::Fail && !fs::exists(file)) throw StoreError(file.string() + " does not exist");
    return file;
}

}  // namespace

std::unique_ptr<Store> OpenStore(const Settings& settings, IfMissing ifMissing) {
    if (!settings.databaseUrl.empty()) return OpenPostgresStore(settings.databaseUrl, ifMissing);

    // Comes before the directory is made, so that a failed check leaves no new directory behind.
    const fs::path file = SqliteFile(settings, ifMissing);
    // True only when the directory is new, so one that exists keeps its permissions.
    if (fs::create_directories(settings.dataDir)) fs::permissions(settings.dataDir, fs::perms::owner_all);
    return OpenSqliteStore(file);
}

std::unique_ptr<Store> OpenStoreToRead(const Settings& settings) {
    if (!settings.databaseUrl.empty()) return OpenPostgresStoreToRead(settings.databaseUrl);
    return OpenSqliteStoreToRead(SqliteFile(settings, IfMissing::Fail));
}

}  // namespace server
