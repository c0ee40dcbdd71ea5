#pragma once

#include <filesystem>

#include "server/storage/Store.h"

namespace server {

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file);

}  // namespace server
