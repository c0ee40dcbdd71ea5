#include "server/storage/Store.h"

#include "server/Settings.h"
#include "server/base/Errors.h"
#include "server/storage/PostgresStore.h"
#include "server/storage/SqliteStore.h"

namespace server {

std::unique_ptr<Store> OpenStore(const Settings& settings, IfMissing ifMissing) {
    namespace fs = std::filesystem;
    if (!settings.databaseUrl.empty()) return OpenPostgresStore(settings.databaseUrl, ifMissing);

    const fs::path file = settings.dataDir / "morvint.sqlite";
    if (ifMissing == IfMissing::Fail && !fs::exists(file)) throw StoreError(file.string() + " does not exist");
    if (fs::create_directories(settings.dataDir)) fs::permissions(settings.dataDir, fs::perms::owner_all);
    return OpenSqliteStore(file);
}

}  // namespace server
