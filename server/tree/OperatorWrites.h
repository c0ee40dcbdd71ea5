#pragma once

#include "server/money/Transaction.h"

namespace server {

/// Writes a shared or private node, or a user's messages, ban or flags. Anything else is a 403.
void WriteAsOperator(Transaction& tx, const Path& path, const json::value& value);

}  // namespace server
