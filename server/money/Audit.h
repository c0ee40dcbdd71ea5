#pragma once

#include <string>
#include <vector>

#include "server/Settings.h"

namespace server {

struct AuditReport {
    size_t users = 0;
    std::vector<std::string> faults;  // one line for each balance that is not the sum of its ledger entries
};

/// Checks one consistent view of the store, so a server may be running on it meanwhile.
AuditReport Audit(const Settings& settings);

}  // namespace server
