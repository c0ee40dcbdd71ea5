#pragma once

#include "server/storage/Store.h"

namespace server {

/// Any number of processes may open the same database.
std::unique_ptr<Store> OpenPostgresStore(const std::string& url, IfMissing ifMissing);
/// Leaves the schema as it is, and fails unless it is this server's.
std::unique_ptr<Store> OpenPostgresStoreToRead(const std::string& url);

}  // namespace server
