#pragma once

#include "server/accounts/IdentityTokens.h"
#include "server/calls/Function.h"

namespace server {

/// "removeAccount": deletes the account and all that is personal in what the features hold about it. Under the key of
/// each of its credentials it keeps what is needed to refuse a once-only grant a second time.
json::object RemoveOwnAccount(Call& call);

/// The account of the person whose removed account held the credential, while one answers to the first of their keys:
/// the credential joins it, so that a person whose credentials split over a removal is still one account.
std::optional<QString> AccountOfRemovedCredential(Transaction& tx, const Identity& identity);

/// Gives the account what removed accounts kept under its credentials, and forgets that. Call it whenever an account
/// gains a credential, so that a person who removes an account and signs in again starts nothing over.
void TakeOverRemovedAccounts(Transaction& tx, const QString& uid);

}  // namespace server
