#pragma once

#include "server/calls/Function.h"

namespace server {

/// "claimPromoCode": `{code}`. The operator keeps the codes in "Private/PromoCodes".
json::object ClaimPromoCode(Call& call);

}  // namespace server
