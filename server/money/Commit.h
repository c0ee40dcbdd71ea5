#pragma once

#include "server/money/Transaction.h"

namespace server {

/// The transactions that became durable together, in their order.
struct Commit {
    int64_t revision = 0;
    std::vector<Effects> transactions;

    // The form in which other processes get it.
    std::string ToJournal() const;
    static Commit FromJournal(int64_t revision, std::string_view entry);
};

}  // namespace server
