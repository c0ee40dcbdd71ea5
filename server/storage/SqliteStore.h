#pragma once

#include <chrono>
#include <filesystem>

#include "server/storage/Store.h"

namespace server {

/// Waits up to `lockWait` for another process that writes to the database to stop, and throws after that.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file,
                                       std::chrono::milliseconds lockWait = std::chrono::seconds(30));
/// Reads beside a process that writes, and changes nothing, not even the schema. Its Write fails.
std::unique_ptr<Store> OpenSqliteStoreToRead(const std::filesystem::path& file);

}  // namespace server
