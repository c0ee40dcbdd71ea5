#pragma once

// The short-lived codes by which the desktop site knows a user.

#include "server/calls/Function.h"
#include "server/postbacks/Postback.h"

namespace server {

/// "createDesktopCode". The user's earlier code stops working.
json::object CreateDesktopCode(Call& call);
void ForgetDesktopCode(Transaction& tx, const QString& uid);

/// The postback `{id, code}`: the code was entered on the site. A user's first one is rewarded.
void RedeemDesktopCode(Postback& postback);

/// Whose code it is. Throws a 404 for one that is unknown or has expired.
QString DesktopCodeOwner(TreeReader& tree, const QString& code, int now);

}  // namespace server
