#pragma once

#include "core/records/CaseConfig.h"
#include "core/records/Prizes.h"
#include "platform/runtime/Callback.h"

/// Loads the pictures of up to eight items that those rewards can still give, for the roll. Exactly one callback runs.
void PreloadCaseItemsSprites(const std::vector<Reward>& rewards, Callback<const std::vector<Item>&> loaded,
                             Action failed);
