#pragma once

#include "core/records/Json.h"
#include "tests/tour/monkey/Dice.h"

/// Something to type: what a field may be waiting for, or what none is.
QString JunkText(Dice& dice);

/// Keys to lay over that remote config: some of its own with one value inside them spoilt, and some that it lacks.
json::object SpoiltKeys(const json::object& config, Dice& dice);
