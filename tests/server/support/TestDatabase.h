#pragma once

#include <string>

namespace server {

/// The address of a new, empty PostgreSQL schema in the cluster that MORVINT_TEST_POSTGRES names (see
/// scripts/with-postgres). Without that variable it is empty, which stands for SQLite.
std::string NewTestDatabase();

}  // namespace server
