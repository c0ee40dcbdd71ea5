#pragma once

#include "server/storage/Store.h"

namespace server {

/// Any number of processes may open the same database.
std::unique_ptr<Store> OpenPostgresStore(const std::string& url, IfMissing ifMissing);

}  // namespace server
