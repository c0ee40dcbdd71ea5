#pragma once

#include "server/calls/Function.h"

namespace server {

/// By user, then by code: when the user claimed it.
inline constexpr char kPromoClaims[] = "Private/PromoClaims";

/// "claimPromoCode": `{code}`. The operator keeps the codes in "Private/PromoCodes".
json::object ClaimPromoCode(Call& call);

}  // namespace server
