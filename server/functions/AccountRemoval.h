#pragma once

#include "server/calls/Function.h"

namespace server {

/// "removeAccount": deletes the account and all that is personal in what the features hold about it. Under the key of
/// each of its credentials it keeps what is needed to refuse a once-only grant a second time.
json::object RemoveOwnAccount(Call& call);

/// Gives the account what removed accounts kept under its credentials, and forgets that. Call it whenever an account
/// gains a credential, so that a person who removes an account and signs in again starts nothing over.
void TakeOverRemovedAccounts(Transaction& tx, const QString& uid);

}  // namespace server
